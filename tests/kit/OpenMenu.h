// Opens a right-click menu as the user does, reads it while it is open on
// its own event loop, and chooses one of its items or closes it.
#pragma once

#include <functional>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

struct MenuSeen {
  QMenu* menu = nullptr;  // null: no menu opened
  QStringList texts;
};

// Runs `open` (a right click, a key) and returns the menu it opened, after
// choosing the item captioned `choose` (none given: the menu is closed).
inline MenuSeen UseMenu(const std::function<void()>& open, const QString& choose = QString()) {
  MenuSeen seen;
  QTimer timer;  // fires inside the menu's loop, or never
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&seen, &choose] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    seen.menu = menu;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      seen.texts << action->text();
      if (action->text() == choose) chosen = action;
    }
    if (chosen != nullptr) chosen->trigger();
    menu->close();
  });
  timer.start(0);
  open();
  return seen;
}

// A right click at `at` (in `widget`'s coordinates), delivered to the
// innermost widget there, from which it travels up as Qt sends it.
inline void RightClick(QWidget& widget, QPoint at) {
  QWidget* target = widget.childAt(at);
  if (target == nullptr) target = &widget;
  QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&widget, at), widget.mapToGlobal(at));
  QApplication::sendEvent(target, &event);
}
