#include "kit/layout/Layout.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <vector>

#include <QJsonArray>
#include <QJsonParseError>

#include "kit/Controls.h"
#include "kit/Form.h"
#include "kit/NoticeLine.h"
#include "kit/PopupMenu.h"
#include "kit/StringGrid.h"
#include "kit/layout/ChartLayout.h"
#include "kit/layout/ComponentKinds.h"
#include "kit/layout/LayoutControls.h"
#include "kit/layout/LayoutEntry.h"
#include "kit/layout/LayoutError.h"
#include "kit/layout/LayoutMenus.h"

namespace {

constexpr int MaxTabOrder = 32767;
constexpr int MaxPixelsPerInch = 10000;
constexpr int DesignedPixelsPerInch = 96;
const QString FormEntry = QStringLiteral("Form");

struct Component {
  QString name;
  QString kind;
  const ComponentKind* type = nullptr;  // the kind's row of the kind table
  QObject* object = nullptr;
  QJsonObject json;
  int tabOrder = -1;  // none
  QString popupMenu;  // the name of the menu it shows; empty: none
};

// Reads one layout file into one form. A panel whose contents are made at
// its first show keeps the loader alive until then (through its maker),
// with the entries of its contents and the components they may name.
class Loader : public std::enable_shared_from_this<Loader> {
 public:
  Loader(TForm& form, const QString& file, const FormBinding& binding) : form_(form), file_(file), binding_(binding) {}

  void Load() {
    LayoutEntry document(file_, QString(), ReadLayoutDocument(file_));
    auto formEntry = document.Child(FormEntry);
    if (!formEntry) document.Fail(QStringLiteral("missing property \"Form\""));
    const auto components = document.Array(QStringLiteral("Components"));
    document.RejectUnknown();

    const bool visible = ApplyForm(*formEntry);
    if (components) {
      for (int i = 0; i < components->size(); ++i) Build(components->at(i), i);
    }
    LinkCharts(0);
    if (!formPopupMenu_.isEmpty()) {
      LinkPopupMenu(form_, formName_.isEmpty() ? FormEntry : formName_, formPopupMenu_,
                    QLatin1String(form_.metaObject()->className()));
    }
    LinkPopupMenus(0);
    BindFields();
    ChainTabOrder(*form_.Client());
    form_.setAccessibleName(form_.windowTitle());
    NameForAccessibility(0);
    HandOutContentsMakers();
    if (visible) form_.Show();
  }

 private:
  // "ContentsOnFirstShow" (a panel's): the entries whose parent is the
  // panel, or lies on it, are only read when the panel is first shown
  // (TPanel::SetContentsMaker). What they make is then as if made with
  // the panel: bound to the form's fields, with their menus, their names
  // for a screen reader, and in the tab order right after the panel.
  struct DeferredEntry {
    QJsonValue value;
    int index;
  };

  void MakeContents(const QString& panelName) {
    const auto it = deferred_.find(panelName);
    if (it == deferred_.end()) return;
    const std::vector<DeferredEntry> entries = std::move(it->second);
    deferred_.erase(it);
    deferredIn_.erase(panelName);
    for (const DeferredEntry& entry : entries)
      deferredIn_.erase(entry.value.toObject().value(QStringLiteral("Name")).toString());
    const std::size_t first = components_.size();
    for (const DeferredEntry& entry : entries) Build(entry.value, entry.index);
    LinkCharts(first);
    LinkPopupMenus(first);
    BindMadeFields(first);
    // The whole chain again, as at the load: chaining only the new controls
    // after the panel would leave what followed it wherever Qt's insertion
    // of the newcomers had put it.
    lastInChain_ = nullptr;
    ChainTabOrder(*form_.Client());
    NameForAccessibility(first);
    HandOutContentsMakers();  // to a panel of the same kind among them
  }

  // Each made panel whose contents wait gets its maker.
  void HandOutContentsMakers() {
    for (const auto& [panelName, entries] : deferred_) {
      auto* panel = qobject_cast<TPanel*>(Find(panelName));
      if (panel != nullptr && panel->ContentsMade())
        panel->SetContentsMaker([self = shared_from_this(), name = panelName] { self->MakeContents(name); });
    }
  }

  // The form's own properties; returns whether the form is to be shown.
  bool ApplyForm(LayoutEntry& outer) {
    const QString name = outer.Object().value(QStringLiteral("Name")).toString(FormEntry);
    LayoutEntry entry(file_, name, outer.Object());
    formName_ = entry.String(QStringLiteral("Name")).value_or(QString());
    form_.setObjectName(formName_);
    // The layout belongs to one form class: loaded into another, it fails.
    if (const auto formClass = entry.String(QStringLiteral("Class"));
        formClass && *formClass != QLatin1String(form_.metaObject()->className())) {
      entry.Fail(QStringLiteral("the layout is for class \"%1\", not for \"%2\"")
                     .arg(*formClass, QLatin1String(form_.metaObject()->className())));
    }
    if (const auto caption = entry.String(QStringLiteral("Caption"))) form_.setWindowTitle(*caption);
    // A window is at least one pixel wide and high.
    form_.SetDesignedGeometry(ReadGeometry(entry, form_.geometry(), 1));
    if (const auto color = entry.Color(QStringLiteral("Color"))) ApplyBackground(form_, *color);
    if (auto font = entry.Child(QStringLiteral("Font"))) ApplyFont(form_, *font);
    // Sizes are pixels as designed at 96 pixels per inch, Qt's device-
    // independent pixel, which the platform scales to the screen.
    if (const auto ppi = entry.Int(QStringLiteral("PixelsPerInch"), 1, MaxPixelsPerInch);
        ppi && *ppi != DesignedPixelsPerInch) {
      entry.Fail(QStringLiteral("property \"PixelsPerInch\": only %1 is supported").arg(DesignedPixelsPerInch));
    }
    ApplyAccessibleTexts(form_, entry);
    if (const auto closes = entry.Bool(QStringLiteral("EscapeCloses"))) form_.SetEscapeCloses(*closes);
    formPopupMenu_ = entry.String(QStringLiteral("PopupMenu")).value_or(QString());
    const bool visible = entry.Bool(QStringLiteral("Visible")).value_or(false);
    entry.RejectUnknown();
    return visible;
  }

  void Build(const QJsonValue& value, int index) {
    const QString where = QStringLiteral("Components[%1]").arg(index);
    if (!value.isObject()) throw LayoutError(file_, where, QStringLiteral("is not a JSON object"));
    const QJsonObject json = value.toObject();
    const QJsonValue nameValue = json.value(QStringLiteral("Name"));
    LayoutEntry entry(file_, nameValue.isString() ? nameValue.toString() : where, json);
    Component component;
    component.name = entry.RequiredString(QStringLiteral("Name"));
    if (component.name.isEmpty()) entry.Fail(QStringLiteral("the name is empty"));
    if (component.name == formName_ || byName_.count(component.name) != 0 || deferredIn_.count(component.name) != 0) {
      entry.Fail(QStringLiteral("the name is used twice"));
    }
    component.kind = entry.RequiredString(QStringLiteral("Kind"));
    component.type = FindComponentKind(component.kind);
    if (component.type == nullptr) entry.Fail(QStringLiteral("unknown kind \"%1\"").arg(component.kind));
    component.json = json;
    const KindFamily family = component.type->family;
    if (family == KindFamily::Menu) {
      // A menu lies on no control: it opens over whichever shows it.
      component.object = CreatePopupMenu(form_, binding_, entry);
      component.object->setObjectName(component.name);
      Add(std::move(component));
      return;
    }
    // On a panel made at its first show, or on something on one: kept for then.
    if (const auto parentName = entry.String(QStringLiteral("Parent"))) {
      if (const auto owner = deferredIn_.find(*parentName); owner != deferredIn_.end()) {
        deferredIn_[component.name] = owner->second;
        deferred_[owner->second].push_back({value, index});
        return;
      }
    }
    QObject* parent = Parent(entry);
    component.popupMenu = entry.String(QStringLiteral("PopupMenu")).value_or(QString());

    if (family == KindFamily::Control) {
      QWidget* container = ContainerWidget(entry, parent, component.kind);
      QWidget* control = component.type->makeControl(container, entry);
      control->setObjectName(component.name);
      if (auto* button = qobject_cast<QPushButton*>(control)) BindClick(*button, entry);
      if (auto* notice = qobject_cast<TNoticeLine*>(control)) BindNoticeActions(*notice, entry);
      if (qobject_cast<TPanel*>(control) != nullptr &&
          entry.Bool(QStringLiteral("ContentsOnFirstShow")).value_or(false)) {
        deferredIn_[component.name] = component.name;
        deferred_[component.name];
      }
      component.object = control;
    } else {
      component.object = CreateChartComponent(component.kind, parent, json, file_);
      component.object->setObjectName(component.name);
      if (auto* chart = qobject_cast<QWidget*>(component.object)) ApplyControlProperties(*chart, entry);
    }
    if (auto* widget = qobject_cast<QWidget*>(component.object)) {
      if (component.type->tabStop) component.tabOrder = TabOrder(entry);
      ReadGrowth(*widget, entry);
    }
    // The chart pack checks the rest of a chart's or series' entry itself.
    if (family == KindFamily::Control) entry.RejectUnknown();
    Add(std::move(component));
  }

  void Add(Component component) {
    byName_[component.name] = components_.size();
    components_.push_back(std::move(component));
  }

  // The component that "Parent" names, or the form.
  QObject* Parent(LayoutEntry& entry) const {
    const auto parentName = entry.String(QStringLiteral("Parent"));
    if (!parentName || *parentName == formName_) return form_.Client();
    const auto it = byName_.find(*parentName);
    if (it == byName_.end()) entry.Fail(QStringLiteral("unknown parent \"%1\"").arg(*parentName));
    return components_[it->second].object;
  }

  // Controls lie on the form or on a panel.
  QWidget* ContainerWidget(const LayoutEntry& entry, QObject* parent, const QString& kind) const {
    if (parent == form_.Client() || qobject_cast<TPanel*>(parent) != nullptr) {
      return static_cast<QWidget*>(parent);
    }
    entry.Fail(QStringLiteral("parent \"%1\" cannot hold a %2").arg(parent->objectName(), kind));
  }

  // "GrowsWithWindow": the control stretches over what the window's client
  // area gains beyond its designed size (TForm::AddGrowingControl). Only a
  // control that lies on the form itself can.
  void ReadGrowth(QWidget& control, LayoutEntry& entry) const {
    if (!entry.Bool(QStringLiteral("GrowsWithWindow")).value_or(false)) return;
    if (control.parentWidget() != form_.Client())
      entry.Fail(QStringLiteral("only a control on the form itself can grow with the window"));
    form_.AddGrowingControl(&control);
  }

  static int TabOrder(LayoutEntry& entry) { return entry.Int(QStringLiteral("TabOrder"), 0, MaxTabOrder).value_or(-1); }

  void BindClick(QPushButton& button, LayoutEntry& entry) const {
    const auto handlerName = entry.String(QStringLiteral("OnClick"));
    if (!handlerName) return;
    const auto it = binding_.Handlers().find(*handlerName);
    if (it == binding_.Handlers().end()) entry.Fail(QStringLiteral("unknown handler \"%1\"").arg(*handlerName));
    QObject::connect(&button, &QPushButton::clicked, &button, [&form = form_, handler = it->second, sender = &button] {
      form.RunHandler(handler, sender, TForm::Cursor::Busy);
    });
  }

  const FormBinding::HandlerFn& Handler(const LayoutEntry& entry, const QString& name) const {
    const auto it = binding_.Handlers().find(name);
    if (it == binding_.Handlers().end()) entry.Fail(QStringLiteral("unknown handler \"%1\"").arg(name));
    return it->second;
  }

  // "Actions": the buttons a notice line may show, each with its Name (by
  // which the form asks for it), Caption and OnClick. A notice's button
  // runs its handler as a menu item does, since it may open a dialog.
  void BindNoticeActions(TNoticeLine& notice, LayoutEntry& entry) const {
    const QString key = QStringLiteral("Actions");
    const auto actions = entry.Array(key);
    if (!actions) return;
    for (int i = 0; i < actions->size(); ++i) {
      const QString path = QStringLiteral("%1[%2]").arg(key).arg(i);
      if (!actions->at(i).isObject()) entry.Fail(QStringLiteral("property \"%1\" is not a JSON object").arg(path));
      LayoutEntry action(entry.File(), entry.Entry(), actions->at(i).toObject(), path);
      const QString name = action.RequiredString(QStringLiteral("Name"));
      const QString caption = action.RequiredString(QStringLiteral("Caption"));
      const FormBinding::HandlerFn& handler = Handler(action, action.RequiredString(QStringLiteral("OnClick")));
      action.RejectUnknown();
      notice.AddAction(name, caption, [&form = form_, handler](QObject* sender) { form.RunHandler(handler, sender); });
    }
  }

  QObject* Find(const QString& name) const {
    if (name == formName_) return &form_;
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : components_[it->second].object;
  }

  void LinkCharts(std::size_t first) const {
    const auto find = [this](const QString& name) { return Find(name); };
    for (std::size_t i = first; i < components_.size(); ++i) {
      const Component& component = components_[i];
      if (IsChartFamily(component)) LinkChartComponent(component.object, component.json, file_, find);
    }
  }

  // Every control and the form that names a menu shows it; a menu whose
  // items act on their control fits only controls of that class.
  void LinkPopupMenu(QWidget& widget, const QString& entry, const QString& menuName, const QString& kind) const {
    TPopupMenu* menu = qobject_cast<TPopupMenu*>(Find(menuName));
    if (menu == nullptr) throw LayoutError(file_, entry, QStringLiteral("unknown popup menu \"%1\"").arg(menuName));
    if (const QString missing = menu->MissingClass(widget); !missing.isEmpty()) {
      throw LayoutError(file_, entry,
                        QStringLiteral("popup menu \"%1\" is for a %2, not for a %3").arg(menuName, missing, kind));
    }
    AttachPopupMenu(widget, *menu);
  }

  void LinkPopupMenus(std::size_t first) const {
    for (std::size_t i = first; i < components_.size(); ++i) {
      const Component& component = components_[i];
      auto* widget = qobject_cast<QWidget*>(component.object);
      if (widget != nullptr && !component.popupMenu.isEmpty())
        LinkPopupMenu(*widget, component.name, component.popupMenu, component.kind);
    }
  }

  // Every field gets its component; one on a panel made at its first show
  // stays empty until then.
  void BindFields() const {
    for (const auto& [name, setField] : binding_.Fields()) {
      const auto it = byName_.find(name);
      if (it != byName_.end()) {
        BindField(components_[it->second], setField);
      } else if (deferredIn_.count(name) == 0) {
        throw LayoutError(file_, name, QStringLiteral("the form has a field of this name but the layout no component"));
      }
    }
  }

  void BindMadeFields(std::size_t first) const {
    for (std::size_t i = first; i < components_.size(); ++i) {
      const auto field = binding_.Fields().find(components_[i].name);
      if (field != binding_.Fields().end()) BindField(components_[i], field->second);
    }
  }

  void BindField(const Component& component, const FormBinding::FieldSetter& setField) const {
    if (!setField(component.object)) {
      throw LayoutError(file_, component.name,
                        QStringLiteral("a %1 does not fit the form's field of this name").arg(component.kind));
    }
  }

  // Tab order runs through each container's controls by their TabOrder,
  // and into a panel's controls right after the panel.
  void ChainTabOrder(QWidget& container) {
    std::vector<const Component*> members;
    for (const Component& component : components_) {
      const auto* widget = qobject_cast<QWidget*>(component.object);
      if (widget != nullptr && widget->parentWidget() == &container && component.tabOrder >= 0) {
        members.push_back(&component);
      }
    }
    std::stable_sort(members.begin(), members.end(),
                     [](const Component* a, const Component* b) { return a->tabOrder < b->tabOrder; });
    for (const Component* member : members) {
      auto* widget = static_cast<QWidget*>(member->object);
      if (lastInChain_ != nullptr) QWidget::setTabOrder(lastInChain_, widget);
      lastInChain_ = widget;
      if (auto* panel = qobject_cast<TPanel*>(widget)) ChainTabOrder(*panel);
    }
  }

  // Every control gets an accessible name: its caption, or for a box
  // without one the text of the label beside or above it.
  void NameForAccessibility(std::size_t first) const {
    for (std::size_t i = first; i < components_.size(); ++i) {
      const Component& component = components_[i];
      auto* widget = qobject_cast<QWidget*>(component.object);
      if (widget == nullptr || component.type->family == KindFamily::Menu || !widget->accessibleName().isEmpty())
        continue;
      QString name;
      if (auto* label = qobject_cast<QLabel*>(widget))
        name = label->text();
      else if (auto* button = qobject_cast<QAbstractButton*>(widget))  // push buttons and check boxes
        name = button->text();
      else if (auto* panel = qobject_cast<TPanel*>(widget))
        name = panel->Caption();
      else if (IsChartFamily(component))
        name = ChartTitle(component.json);
      else if (TLabel* label = LabelFor(*widget)) {
        label->setBuddy(widget);
        name = label->text();
      }
      widget->setAccessibleName(name.isEmpty() ? component.name : name);
    }
  }

  static bool IsChartFamily(const Component& component) {
    return component.type->family == KindFamily::Chart || component.type->family == KindFamily::Series;
  }

  // A chart is known by its title lines, as the layout gives them.
  static QString ChartTitle(const QJsonObject& json) {
    QStringList lines;
    for (const QJsonValue& line : json.value(QStringLiteral("Title")).toArray()) lines << line.toString();
    return lines.join(QLatin1Char(' '));
  }

  // The nearest label on the same line to the left of the widget, or
  // straight above it.
  static TLabel* LabelFor(const QWidget& widget) {
    const QRect box = widget.geometry();
    TLabel* best = nullptr;
    int bestDistance = INT_MAX;
    for (QObject* sibling : widget.parentWidget()->children()) {
      auto* label = qobject_cast<TLabel*>(sibling);
      if (label == nullptr) continue;
      const QRect text = label->geometry();
      const bool sameLine = text.top() < box.top() + box.height() && box.top() < text.top() + text.height();
      const bool sameColumn = text.left() < box.left() + box.width() && box.left() < text.left() + text.width();
      int distance = INT_MAX;
      if (sameLine && text.left() + text.width() <= box.left())
        distance = box.left() - (text.left() + text.width());
      else if (sameColumn && text.top() + text.height() <= box.top())
        distance = box.top() - (text.top() + text.height());
      if (distance < bestDistance) {
        bestDistance = distance;
        best = label;
      }
    }
    return best;
  }

  TForm& form_;
  const QString file_;
  const FormBinding binding_;  // a copy: it outlives the load while contents wait for a first show
  QString formName_;
  QString formPopupMenu_;
  std::vector<Component> components_;
  std::map<QString, std::size_t> byName_;
  QWidget* lastInChain_ = nullptr;
  // The entries waiting for their panel's first show, by panel; and for the
  // name of each, the panel it waits for.
  std::map<QString, std::vector<DeferredEntry>> deferred_;
  std::map<QString, QString> deferredIn_;
};

}  // namespace

void LoadFormLayout(TForm& form) {
  FormBinding binding(form);
  form.Bind(binding);
  std::make_shared<Loader>(form, form.LayoutResource(), binding)->Load();
  form.Loaded();
}
