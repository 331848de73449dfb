#include "kit/application/Accessibility.h"

#include <QAccessibleWidget>
#include <QFrame>

#include "kit/Controls.h"
#include "kit/NoticeLine.h"
#include "kit/chart/Chart.h"
#include "kit/chart/ChartDescription.h"

namespace {

// An edit box. One that shows a result is announced as a read-only value;
// typing into it stays possible, and nothing reads what is typed. (Qt keeps
// the first interface made for an object, so the box decides at each ask.)
class EditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit EditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->ShowsResult() || Edit()->isReadOnly();
    state.editable = !state.readOnly;
    return state;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text interface: the whole text; the selection is the box's own.
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int) override { Edit()->deselect(); }
  void setSelection(int, int startOffset, int endOffset) override {
    Edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    return Edit()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // The box's text has one look throughout: one run of no attributes that
  // covers the whole text. (A screen reader reads a line run by run; a run
  // of no length at every offset made it drop the line's last character.)
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }

 private:
  TEdit* Edit() const { return static_cast<TEdit*>(widget()); }
};

// A chart: known by its title, described by what its series hold.
class ChartAccessible : public QAccessibleWidget {
 public:
  explicit ChartAccessible(TChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return ChartDescription(*static_cast<TChart*>(widget()));
    return QAccessibleWidget::text(t);
  }
};

// The notice line: an alert, so that a screen reader speaks it when it
// appears; its whole text is its description.
class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(TNoticeLine* notice) : QAccessibleWidget(notice, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return static_cast<TNoticeLine*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
};

// A widget of the kit's own whose nearest Qt class is the plain QFrame.
QWidget* KitFrame(QObject* object) {
  const QMetaObject* meta = object->metaObject();
  while (meta != nullptr && meta->className()[0] != 'Q') meta = meta->superClass();
  if (meta == &QFrame::staticMetaObject && meta != object->metaObject()) return static_cast<QWidget*>(object);
  return nullptr;
}

QAccessibleInterface* KitAccessibleFactory(const QString&, QObject* object) {
  if (auto* edit = qobject_cast<TEdit*>(object)) return new EditAccessible(edit);
  if (auto* chart = qobject_cast<TChart*>(object)) return new ChartAccessible(chart);
  if (auto* notice = qobject_cast<TNoticeLine*>(object)) return new NoticeAccessible(notice);
  // Any other kit container drawn as a frame (the panel) groups the
  // controls it holds. (Qt would expose it as a frame, which a screen reader
  // takes for a window of its own; as that window is never active, the
  // reader ignored every focus inside it.)
  if (auto* frame = KitFrame(object)) return new QAccessibleWidget(frame, QAccessible::Grouping);
  return nullptr;
}

}  // namespace

void InstallKitAccessibility() {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(&KitAccessibleFactory);
    return true;
  }();
}
