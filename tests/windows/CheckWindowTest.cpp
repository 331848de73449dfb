// The checking window driven as a student drives it: opened by its key or
// the menu, answers typed into its boxes, "Проверить" pressed; each box's
// verdict, the words under the button and what a screen reader is given.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "core/AnswerCheck.h"
#include "kit/CheckBox.h"
#include "kit/Controls.h"
#include "kit/Memo.h"
#include "kit/StringGrid.h"
#include "tests/kit/OpenMenu.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

namespace {

class CheckWindow : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    QFile example(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    WriteFile("dann.txt", example.readAll().toStdString());
  }

  // Ctrl+K in the main window. Should the window's read fail, the error box
  // is closed and the test fails, rather than waiting on the box for ever.
  void OpenByKey() {
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QTimer watcher;
    watcher.setInterval(5);
    QString errorBox;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        errorBox = box->text();
        box->reject();
      }
    });
    watcher.start();
    QTest::keyClick(Form1, Qt::Key_K, Qt::ControlModifier);
    watcher.stop();
    ASSERT_TRUE(errorBox.isEmpty()) << errorBox.toStdString();
    ASSERT_TRUE(Form5()->isVisible());
  }

  TForm5* Form5() const { return Windows().Form5; }

  // Types `text` into the answer box of field i, replacing what it held.
  void Type(std::size_t i, const QString& text) const {
    TEdit* box = Form5()->AnswerBox(i);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }

  QString Verdict(std::size_t i) const { return Form5()->VerdictLabel(i)->text(); }
};

// Fields by their place in the window.
constexpr std::size_t RangeField = 0;
constexpr std::size_t Count(int k) { return static_cast<std::size_t>(k); }
constexpr std::size_t RelFreq(int k) { return static_cast<std::size_t>(6 + k); }
constexpr std::size_t Density(int k) { return static_cast<std::size_t>(12 + k); }
constexpr std::size_t MeanField = 19;
constexpr std::size_t VarianceField = 20;
constexpr std::size_t StdDevField = 21;

TEST_F(CheckWindow, KeyAndMenuOpenItWithTheIntervalsOfTheSample) {
  OpenByKey();
  EXPECT_EQ(Form5()->windowTitle(), QStringLiteral("Проверить мои ответы"));
  EXPECT_EQ(Form5()->Label[3]->text(), QStringLiteral("[280..320]"));
  EXPECT_EQ(Form5()->Label[8]->text(), QStringLiteral("[480..520]"));
  EXPECT_EQ(Form5()->AnswerBox(Count(1))->accessibleName(), QStringLiteral("nj [280..320]"));
  EXPECT_EQ(Form5()->AnswerBox(Density(6))->accessibleName(), QStringLiteral("f*(xi) [480..520]"));
  EXPECT_EQ(Form5()->AnswerBox(StdDevField)->accessibleName(), QStringLiteral("q*x"));
  EXPECT_EQ(Form5()->Memo1->accessibleName(), QStringLiteral("Итог проверки"));
  EXPECT_EQ(Form5()->Label[3]->accessibleName(), QStringLiteral("[280..320]"));
  EXPECT_EQ(Form5()->CheckBox1->accessibleName(), Form5()->CheckBox1->text());

  // Escape hides it; the main window's menu shows it again.
  QTest::keyClick(Form5(), Qt::Key_Escape);
  EXPECT_FALSE(Form5()->isVisible());
  const MenuSeen menu =
      UseMenu([this] { RightClick(*Form1, QPoint(740, 300)); }, QStringLiteral("Проверить мои ответы"));
  EXPECT_TRUE(menu.texts.contains(QStringLiteral("Проверить мои ответы")));
  EXPECT_TRUE(Form5()->isVisible());
}

struct Typed {
  std::size_t field;
  const char* text;
  const char* verdict;  // the label's text afterwards
  Unit2::Mistake cause;
};

void ExpectMarked(const TForm5& form, const Typed& typed) {
  const QString name = QString::fromLatin1(typed.text);
  EXPECT_EQ(form.VerdictLabel(typed.field)->text(), QString::fromUtf8(typed.verdict)) << typed.text;
  const QString memo = form.Memo1->Text();
  const std::string_view why = Unit2::MistakeExplanation(typed.cause);
  if (!why.empty()) {
    const QString line = QStringLiteral("дано %1, нужно").arg(name);
    EXPECT_TRUE(memo.contains(line) && memo.contains(QString::fromUtf8(why.data(), why.size())))
        << typed.text << " in\n"
        << memo.toStdString();
    EXPECT_TRUE(form.AnswerBox(typed.field)->accessibleDescription().startsWith(QStringLiteral("неверно, нужно")));
  }
}

TEST_F(CheckWindow, MarksEachFilledBoxAndNamesTheMistake) {
  OpenByKey();
  // Every typical mistake on the example, in two rounds (the variance and the
  // standard deviation boxes take two mistakes each), with right answers,
  // a box left empty and one that holds no number.
  const std::vector<Typed> rounds[] = {
      {{RangeField, "241", "нужно 240", Unit2::Mistake::RangePlusOne},
       {Count(1), "8", "верно", Unit2::Mistake::None},
       {Count(2), "28", "нужно 20", Unit2::Mistake::Cumulated},
       {Count(3), "28", "нужно 30", Unit2::Mistake::ClosedOnTheLeft},
       {Count(4), "24", "верно", Unit2::Mistake::None},
       {Count(5), "", "", Unit2::Mistake::None},
       {RelFreq(1), "8", "нужно 0.08", Unit2::Mistake::Percent},
       {RelFreq(2), "0,2", "верно", Unit2::Mistake::None},
       {RelFreq(3), "0.75", "нужно 0.30", Unit2::Mistake::RelFreqAsDensity},
       {Density(1), "0,002", "нужно 0.200", Unit2::Mistake::DensityFromRelFreq},
       {Density(6), "abc", "не число", Unit2::Mistake::None},
       {MeanField, "390.8", "нужно 392.310", Unit2::Mistake::MeanFromMidpoints},
       {VarianceField, "2571.0139", "нужно 2596.9837", Unit2::Mistake::VarianceOverN},
       {StdDevField, "50.7052", "нужно 50.9606", Unit2::Mistake::StdDevFromVarianceOverN}},
      {{MeanField, "391", "нужно 392.310", Unit2::Mistake::NoRuleFits},
       {VarianceField, "50.9606", "нужно 2596.9837", Unit2::Mistake::StdDevAsVariance},
       {StdDevField, "2596.9837", "нужно 50.9606", Unit2::Mistake::VarianceAsStdDev}},
  };
  for (const std::vector<Typed>& round : rounds) {
    for (const Typed& typed : round) Type(typed.field, QString::fromLatin1(typed.text));
    ClickOk(Form5()->Button1);
    for (const Typed& typed : round) ExpectMarked(*Form5(), typed);
  }
  EXPECT_TRUE(Form5()->Memo1->Text().startsWith(QStringLiteral("Проверено ответов: 13. Верно: 3, неверно: 10.\n")));
  EXPECT_TRUE(Form5()->Memo1->Text().contains(QStringLiteral("f*(xi) [480..520]: «abc» — Не число")));
  // The verdict is where a screen reader goes next, its summary first.
  EXPECT_EQ(QApplication::focusWidget(), Form5()->Memo1);

  EXPECT_EQ(Form5()->AnswerBox(Count(1))->accessibleDescription(), QStringLiteral("верно"));
}

TEST_F(CheckWindow, TheProgramsOwnTextsAreAllRight) {
  OpenByKey();
  const char* texts[] = {"240",   "8",     "20",    "30",      "24",        "15",     "3",     "0.08",
                         "0.20",  "0.30",  "0.24",  "0.15",    "0.03",      "0.200",  "0.500", "0.750",
                         "0.600", "0.375", "0.075", "392.310", "2596.9837", "50.9606"};
  for (std::size_t i = 0; i < Unit2::AnswerFieldCount; ++i) Type(i, QString::fromLatin1(texts[i]));
  ClickOk(Form5()->Button1);
  for (std::size_t i = 0; i < Unit2::AnswerFieldCount; ++i) EXPECT_EQ(Verdict(i), QStringLiteral("верно")) << i;
  EXPECT_EQ(Form5()->Memo1->Text(), QStringLiteral("Проверено ответов: 22. Все верны."));
}

TEST_F(CheckWindow, FewerDecimalsAreRightOnlyWhenTheBoxIsTicked) {
  OpenByKey();
  Type(MeanField, QStringLiteral("392,3"));
  QTest::keyClick(Form5()->AnswerBox(MeanField), Qt::Key_Return);  // Enter checks, as the button does
  EXPECT_EQ(Verdict(MeanField), QStringLiteral("нужно 392.310"));
  Form5()->CheckBox1->setFocus();
  QTest::keyClick(Form5()->CheckBox1, Qt::Key_Space);
  ASSERT_TRUE(Form5()->CheckBox1->isChecked());
  ClickOk(Form5()->Button1);
  EXPECT_EQ(Verdict(MeanField), QStringLiteral("верно"));
}

TEST_F(CheckWindow, TabRunsThroughTheBoxesInTheirOrder) {
  OpenByKey();
  Form5()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form5()));
  Form5()->AnswerBox(RangeField)->setFocus(Qt::TabFocusReason);
  QStringList chain;
  for (int i = 0; i < 26; ++i) {
    chain << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QStringList expected;
  for (int i = 1; i <= 22; ++i) expected << QStringLiteral("Edit%1").arg(i);
  expected << QStringLiteral("CheckBox1") << QStringLiteral("Button1") << QStringLiteral("Memo1")
           << QStringLiteral("Edit1");
  EXPECT_EQ(chain, expected);
}

TEST_F(CheckWindow, AFailedReadShowsTheErrorAndChangesNoOtherWindow) {
  ClickOk(Form1->BitBtn3);  // the tables of the example
  const QString count = Form1->StringGrid1->Cell(1, 1);
  OpenByKey();
  Type(Count(1), QStringLiteral("8"));
  ClickOk(Form5()->Button1);
  EXPECT_EQ(Verdict(Count(1)), QStringLiteral("верно"));
  // A check changes nothing the other windows show.
  EXPECT_EQ(Form1->StringGrid1->Cell(1, 1), count);
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("Edit1"));
  EXPECT_TRUE(Windows().Form4->Edit1->text().isEmpty());

  RemoveSample();
  const std::optional<ErrorBoxSeen> box = Click(Form5()->Button1);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Text, QStringLiteral("File not found."));
  EXPECT_TRUE(Form5()->isVisible());
  EXPECT_EQ(Verdict(Count(1)), QStringLiteral("верно"));  // the last check's marks stay
}

}  // namespace
