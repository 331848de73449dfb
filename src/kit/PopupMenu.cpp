#include "kit/PopupMenu.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace {

// Where a menu opened from the keyboard appears: at the current cell of a
// grid, else in the middle of the control.
QPoint KeyboardPoint(QWidget& widget) {
  if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view != nullptr && view->currentIndex().isValid()) {
    return view->viewport()->mapToGlobal(view->visualRect(view->currentIndex()).center());
  }
  return widget.mapToGlobal(widget.rect().center());
}

bool IsMenuKey(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier) ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

class PopupMenuLink;
PopupMenuLink* LinkOf(const QWidget& widget);

// The tie of one widget to its menu. It watches the widget's events rather
// than its context menu signal, whose point would be in the viewport's
// coordinates for a grid and in the widget's for a key.
class PopupMenuLink : public QObject {
 public:
  PopupMenuLink(QWidget& widget, TPopupMenu& menu) : QObject(&widget), widget_(widget), menu_(&menu) {
    widget.installEventFilter(this);
    // A grid's right clicks arrive at its viewport, and a part that keeps
    // its mouse events to itself (a chart's plot) would swallow them.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) area->viewport()->installEventFilter(this);
    for (QWidget* part : widget.findChildren<QWidget*>()) {
      if (part->testAttribute(Qt::WA_NoMousePropagation)) part->installEventFilter(this);
    }
  }

  TPopupMenu* Menu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (menu_ == nullptr) return false;
    if (event->type() == QEvent::ContextMenu && OwnPart(watched)) {
      event->accept();
      menu_->Popup(widget_, static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
    if (event->type() == QEvent::KeyPress && watched == &widget_ && IsMenuKey(*static_cast<QKeyEvent*>(event))) {
      event->accept();
      menu_->Popup(widget_, KeyboardPoint(widget_));
      return true;
    }
    return false;
  }

 private:
  // Whether `watched` lies on no control between it and this link's widget
  // that shows a menu of its own.
  bool OwnPart(QObject* watched) const {
    for (auto* part = qobject_cast<QWidget*>(watched); part != nullptr && part != &widget_;
         part = part->parentWidget()) {
      if (LinkOf(*part) != nullptr) return false;
    }
    return true;
  }

  QWidget& widget_;
  QPointer<TPopupMenu> menu_;
};

PopupMenuLink* LinkOf(const QWidget& widget) {
  for (QObject* child : widget.children()) {
    if (auto* link = dynamic_cast<PopupMenuLink*>(child)) return link;
  }
  return nullptr;
}

}  // namespace

TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent) {}

void TPopupMenu::Popup(QWidget& component, const QPoint& at) {
  popupComponent_ = &component;
  exec(at);
  popupComponent_ = nullptr;
}

void TPopupMenu::RequireComponentClass(const QString& className) {
  if (!requiredClasses_.contains(className)) requiredClasses_ << className;
}

QString TPopupMenu::MissingClass(const QWidget& component) const {
  for (const QString& className : requiredClasses_) {
    if (!component.inherits(className.toLatin1().constData())) return className;
  }
  return QString();
}

void AttachPopupMenu(QWidget& widget, TPopupMenu& menu) {
  delete LinkOf(widget);
  new PopupMenuLink(widget, menu);
}

TPopupMenu* PopupMenuOf(const QWidget& widget) {
  const PopupMenuLink* link = LinkOf(widget);
  return link != nullptr ? link->Menu() : nullptr;
}
