// A right-click menu (kind TPopupMenu in a layout): its items run a form's
// handlers or the kit's own commands on the control the menu was opened
// for. Controls and forms name the menu they show in their "PopupMenu"
// property; one menu may serve several controls.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QStringList>

class TPopupMenu : public QMenu {
  Q_OBJECT
 public:
  explicit TPopupMenu(QWidget* parent);

  // Opens the menu for `component` at the global point `at` and returns
  // when it closes, its chosen item run.
  void Popup(QWidget& component, const QPoint& at);
  // The control or form the menu is open for; null while it is closed.
  QWidget* PopupComponent() const { return popupComponent_; }

  // The classes a control must be of to show this menu, because an item
  // acts on the control itself (saving a chart needs a TChart).
  void RequireComponentClass(const QString& className);
  // The first required class `component` is not of; empty when it fits.
  QString MissingClass(const QWidget& component) const;

 private:
  QPointer<QWidget> popupComponent_;
  QStringList requiredClasses_;
};

// Makes `widget` show `menu` on a right click, and while it or a control of
// its own without a menu has focus, on the menu key and on Shift+F10.
void AttachPopupMenu(QWidget& widget, TPopupMenu& menu);
// The menu attached to `widget`, or null.
TPopupMenu* PopupMenuOf(const QWidget& widget);
