#include "windows/Unit5.h"

#include <string>

#include <QKeyEvent>
#include <QPalette>
#include <QStringList>

#include "core/Unit2.h"
#include "kit/CheckBox.h"
#include "kit/Controls.h"
#include "kit/Memo.h"

namespace {

// Where the layout puts the verdict labels: the range's beside its box, the
// tables' under theirs in the same order as the boxes, the moments' beside
// theirs.
constexpr int RangeVerdictLabel = 2;
constexpr int FirstHeadingLabel = 3;
constexpr int FirstRowLabel = 9;            // "nj", "p*j", "f*(xi)"
constexpr int FirstTableVerdictLabel = 12;  // 18 of them
constexpr int FirstMomentLabel = 30;        // the moments' captions
constexpr int FirstMomentVerdictLabel = 33;
constexpr std::size_t FirstMomentField = 1 + 3 * Unit2::IntervalCount;

const QColor RightColor(0, 110, 0);
const QColor WrongColor(170, 0, 0);

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Each change is an event on the accessibility bus; a screen reader hears
// the ones that matter only when they are not lost in a flood of others.
void SetAccessibleName(QWidget& widget, const QString& name) {
  if (widget.accessibleName() != name) widget.setAccessibleName(name);
}
void SetAccessibleDescription(QWidget& widget, const QString& description) {
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

void SetVerdict(TLabel& label, const QString& text, const QColor& color) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, color);
  label.setPalette(palette);
  label.setText(text);
  SetAccessibleName(label, text);
}

}  // namespace

TForm5::TForm5(const Unit2::SampleFolder& folder) : folder_(folder) {}

QString TForm5::LayoutResource() const { return QStringLiteral(":/layouts/Unit5.json"); }

void TForm5::Bind(FormBinding& binding) {
  for (std::size_t i = 1; i < Label.size(); ++i) binding.Field(QStringLiteral("Label%1").arg(i), Label[i]);
  for (std::size_t i = 1; i < Edit.size(); ++i) binding.Field(QStringLiteral("Edit%1").arg(i), Edit[i]);
  binding.Field("CheckBox1", CheckBox1);
  binding.Field("Button1", Button1);
  binding.Field("Memo1", Memo1);
  binding.Handler("Button1Click", &TForm5::Button1Click);
}

TLabel* TForm5::VerdictLabel(std::size_t i) const {
  if (i == 0) return Label[RangeVerdictLabel];
  if (i < FirstMomentField) return Label.at(FirstTableVerdictLabel + i - 1);
  return Label.at(FirstMomentVerdictLabel + i - FirstMomentField);
}

// The field as the student knows it: its caption in this window, and for a
// table value the row's symbol and the interval's heading.
QString TForm5::FieldName(std::size_t i) const {
  const Unit2::AnswerField field = Unit2::AnswerFields().at(i);
  if (i == 0) return QStringLiteral("Размах");
  if (i >= FirstMomentField) return Label.at(FirstMomentLabel + i - FirstMomentField)->text().trimmed();
  const int row = static_cast<int>((i - 1) / Unit2::IntervalCount);
  const QString heading = Label.at(FirstHeadingLabel + field.Interval - 1)->text();
  const QString symbol = Label.at(FirstRowLabel + row)->text();
  return heading.isEmpty() ? QStringLiteral("%1, интервал %2").arg(symbol).arg(field.Interval)
                           : QStringLiteral("%1 %2").arg(symbol, heading);
}

Unit2::AnswerKey TForm5::ReadKey() const {
  Unit2::SampleState sample;  // the window's own: the other windows' state stays as their commands left it
  Unit2::ReadSample(sample, folder_);
  Unit2::SortSample(sample, folder_);
  return Unit2::AnswerKey(sample.SortedGrid);
}

void TForm5::ShowHeadings(const Unit2::AnswerKey& key) {
  for (int k = 1; k <= Unit2::IntervalCount; ++k) {
    TLabel* heading = Label.at(FirstHeadingLabel + k - 1);
    heading->setText(Text(key.Heading(k)));
    SetAccessibleName(*heading, heading->text());
  }
  for (std::size_t i = 0; i < Unit2::AnswerFieldCount; ++i) SetAccessibleName(*AnswerBox(i), FieldName(i));
}

void TForm5::Open() {
  if (!bound_) {
    // Enter in any box checks, as the button does.
    for (std::size_t i = 0; i < Unit2::AnswerFieldCount; ++i)
      connect(AnswerBox(i), &QLineEdit::returnPressed, Button1, &QPushButton::click);
    // The verdicts are named by what they say, nothing until a check.
    for (std::size_t i = 0; i < Unit2::AnswerFieldCount; ++i) VerdictLabel(i)->setAccessibleName(QString());
    // A table's box is known by its symbol and its interval together, not
    // by the heading above it or the symbol beside it alone.
    for (int k = FirstHeadingLabel; k < FirstTableVerdictLabel; ++k) Label.at(k)->setBuddy(nullptr);
    bound_ = true;
  }
  Show();
  ShowHeadings(ReadKey());
}

void TForm5::Button1Click(QObject* /*Sender*/) {
  const Unit2::AnswerKey key = ReadKey();
  ShowHeadings(key);
  const Unit2::CheckOptions options{CheckBox1->isChecked()};

  int given = 0;
  int right = 0;
  QStringList details;
  for (std::size_t i = 0; i < Unit2::AnswerFieldCount; ++i) {
    TEdit& box = *AnswerBox(i);
    TLabel& verdict = *VerdictLabel(i);
    const Unit2::FieldCheck check = key.Check(Unit2::AnswerFields()[i], box.text().toStdString(), options);
    const QString correct = Text(check.Correct);
    switch (check.Outcome) {
      case Unit2::Verdict::NotGiven:
        SetVerdict(verdict, QString(), RightColor);
        SetAccessibleDescription(box, QString());
        continue;
      case Unit2::Verdict::Right:
        SetVerdict(verdict, QStringLiteral("верно"), RightColor);
        SetAccessibleDescription(box, QStringLiteral("верно"));
        ++given;
        ++right;
        continue;
      case Unit2::Verdict::Unreadable: {
        SetVerdict(verdict, QStringLiteral("не число"), WrongColor);
        const QString why = Text(Unit2::UnreadableExplanation());
        SetAccessibleDescription(box, QStringLiteral("не число. %1").arg(why));
        details << QStringLiteral("%1: «%2» — %3").arg(FieldName(i), box.text().trimmed(), why);
        ++given;
        continue;
      }
      case Unit2::Verdict::Wrong: {
        SetVerdict(verdict, QStringLiteral("нужно %1").arg(correct), WrongColor);
        const QString why = Text(Unit2::MistakeExplanation(check.Cause));
        SetAccessibleDescription(box, QStringLiteral("неверно, нужно %1. %2").arg(correct, why));
        details << QStringLiteral("%1: дано %2, нужно %3. %4").arg(FieldName(i), box.text().trimmed(), correct, why);
        ++given;
        continue;
      }
    }
  }

  QString summary;
  if (given == 0) {
    summary = QStringLiteral("Ни одно поле не заполнено: впишите свои ответы и нажмите «Проверить».");
  } else if (right == given) {
    summary = QStringLiteral("Проверено ответов: %1. Все верны.").arg(given);
  } else {
    summary = QStringLiteral("Проверено ответов: %1. Верно: %2, неверно: %3.").arg(given).arg(right).arg(given - right);
  }
  // Focus moves to the verdicts before their text changes: a screen reader
  // asks for the text once the check is over, and speaks the box's name and
  // its first line, the summary. (Text set first moves the box's caret while
  // focus is elsewhere; a reader then takes the focus that follows for one it
  // already has, and says nothing.)
  Memo1->setFocus(Qt::OtherFocusReason);
  Memo1->SetText((QStringList{summary} + details).join(QLatin1Char('\n')));
}

void TForm5::Reset() {
  Hide();
  for (std::size_t i = 0; i < Unit2::AnswerFieldCount; ++i) {
    AnswerBox(i)->clear();
    SetAccessibleDescription(*AnswerBox(i), QString());
    SetVerdict(*VerdictLabel(i), QString(), RightColor);
  }
  for (int k = FirstHeadingLabel; k < FirstRowLabel; ++k) {
    Label.at(k)->clear();
    SetAccessibleName(*Label.at(k), QString());
  }
  Memo1->SetText(QString());
}

void TForm5::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Hide();
    return;
  }
  TForm::keyPressEvent(event);
}
