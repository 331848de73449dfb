/*
 * Turns a menu's layout entry into a popup menu, settling at load time what each item runs: a
 * handler of the form's binding or a command from a fixed table. CreatePopupMenu checks the entry
 * and passes each object of Items to AddItem, which puts it in the menu once its properties have
 * passed. ActionTarget looks up the control a command acts on anew at each trigger.
 */
#include "kit/layout/LayoutMenus.h"

#include <memory>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

#include "kit/Form.h"
#include "kit/PopupMenu.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/layout/LayoutEntry.h"

namespace {

// A command of the kit's own, run on the control the menu is open for,
// which is of class componentClass.
struct KitAction {
  const char* name;
  // Must name the class that run casts to: the cast is unchecked, and ActionTarget tests the
  // control against this name first.
  const char* componentClass;
  void (*run)(QWidget& component, const QString& caption);
};

constexpr KitAction KitActions[] = {
    {"SaveChartAs", "TChart",
     [](QWidget& component, const QString& caption) { static_cast<TChart&>(component).SaveWithDialog(caption); }},
    {"CopyChart", "TChart",
     [](QWidget& component, const QString&) { static_cast<TChart&>(component).CopyToClipboard(); }},
    {"CopyTable", "TStringGrid",
     [](QWidget& component, const QString&) {
       QGuiApplication::clipboard()->setText(static_cast<TStringGrid&>(component).GridText());
     }},
};

// Matches the name exactly, case included. The pointer leads into a static table, so an item's
// lambda can hold it for good; null means no such command.
const KitAction* FindKitAction(const QString& name) {
  for (const KitAction& action : KitActions) {
    if (name == QLatin1String(action.name)) return &action;
  }
  return nullptr;
}

// The control a kit command acts on: the one the menu is open for, or,
// for a shortcut pressed while the menu is closed, the focused control if
// it shows this menu.
QWidget* ActionTarget(const TForm& form, TPopupMenu& menu, const KitAction& action) {
  QWidget* target = menu.PopupComponent();
  if (target == nullptr) {
    QWidget* focus = form.focusWidget();
    if (focus != nullptr && PopupMenuOf(*focus) == &menu) target = focus;
  }
  // A control of another class gives null, and the trigger then does nothing.
  return target != nullptr && target->inherits(action.componentClass) ? target : nullptr;
}

// The action belongs to the menu from the start, so when a later check throws, it goes with the
// half-built menu and leaves the form's action list too.
void AddItem(TForm& form, const FormBinding& binding, TPopupMenu& menu, LayoutEntry& item, const QString& place) {
  auto* action = new QAction(item.RequiredString(QStringLiteral("Caption")), &menu);
  if (const auto text = item.String(QStringLiteral("ShortCut"))) {
    // The text must be spelled as Qt writes it: "ctrl+o" parses, but reads back as "Ctrl+O" and is
    // refused.
    const QKeySequence shortcut = QKeySequence::fromString(*text, QKeySequence::PortableText);
    // Read back, the sequence gives its text unchanged: no part was dropped.
    if (shortcut.isEmpty() || shortcut.toString(QKeySequence::PortableText) != *text) {
      item.Fail(QStringLiteral("property \"%1\": unknown shortcut \"%2\"")
                    .arg(item.Qualified(QStringLiteral("ShortCut")), *text));
    }
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Attached to the form as well, the action answers its shortcut while the menu is closed.
    form.addAction(action);
  }
  const auto handlerName = item.String(QStringLiteral("OnClick"));
  const auto actionName = item.String(QStringLiteral("Action"));
  if (handlerName.has_value() == actionName.has_value()) {
    item.Fail(QStringLiteral("property \"%1\" needs either \"OnClick\" or \"Action\"").arg(place));
  }
  FormBinding::HandlerFn run;
  if (handlerName) {
    const auto it = binding.Handlers().find(*handlerName);
    if (it == binding.Handlers().end()) {
      item.Fail(QStringLiteral("property \"%1\": unknown handler \"%2\"")
                    .arg(item.Qualified(QStringLiteral("OnClick")), *handlerName));
    }
    run = it->second;
  } else {
    const KitAction* kitAction = FindKitAction(*actionName);
    if (kitAction == nullptr) {
      item.Fail(QStringLiteral("property \"%1\": unknown action \"%2\"")
                    .arg(item.Qualified(QStringLiteral("Action")), *actionName));
    }
    menu.RequireComponentClass(QLatin1String(kitAction->componentClass));
    // The captured form, menu and action stay valid: the connection holding this lambda ends with
    // the action, which the menu owns, as the form owns the menu.
    run = [&form, &menu, kitAction, action](QObject*) {
      if (QWidget* target = ActionTarget(form, menu, *kitAction)) kitAction->run(*target, action->text());
    };
  }
  item.RejectUnknown();
  menu.addAction(action);
  QObject::connect(action, &QAction::triggered, action, [&form, run, action] { form.RunHandler(run, action); });
}

}  // namespace

// The unique_ptr matters although the form is already the parent: a throw from an item deletes the
// menu at once instead of leaving it on the form. An empty Items list gives an empty menu.
TPopupMenu* CreatePopupMenu(TForm& form, const FormBinding& binding, LayoutEntry& entry) {
  const auto items = entry.Array(QStringLiteral("Items"));
  if (!items) entry.Fail(QStringLiteral("missing property \"Items\""));
  entry.RejectUnknown();
  auto menu = std::make_unique<TPopupMenu>(&form);
  for (int i = 0; i < items->size(); ++i) {
    const QString place = QStringLiteral("Items[%1]").arg(i);
    if (!items->at(i).isObject())
      entry.Fail(QStringLiteral("property \"%1\" must be an object").arg(entry.Qualified(place)));
    LayoutEntry item(entry.File(), entry.Entry(), items->at(i).toObject(), entry.Qualified(place));
    AddItem(form, binding, *menu, item, entry.Qualified(place));
  }
  return menu.release();
}
