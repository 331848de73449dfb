// The moments command: the moments window with the mean, the variance and
// the standard deviation of the sample read afresh.
#include <algorithm>
#include <set>

#include <QApplication>
#include <QEvent>
#include <QTest>

#include "kit/Controls.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

namespace {

using MomentsWindow = ProgramFixture;

// The texts are compared as strings, so the number of decimals counts too: three for the mean,
// four for the variance and the standard deviation.
struct MomentTexts {
  const char* mean;
  const char* variance;
  const char* stdDev;
};

// Non-fatal checks, so one failing run reports all three boxes and the caller still goes on to its
// own checks.
void ExpectMoments(const ProgramWindows& w, const MomentTexts& expected) {
  EXPECT_EQ(w.Form4->Edit1->text(), expected.mean);
  EXPECT_EQ(w.Form4->Edit2->text(), expected.variance);
  EXPECT_EQ(w.Form4->Edit3->text(), expected.stdDev);
}

// Takes its argument by value: the caller's list stays as it was, and the reversed copy is handed
// back.
std::vector<std::int32_t> Reversed(std::vector<std::int32_t> values) {
  std::reverse(values.begin(), values.end());
  return values;
}

// 1 .. 100 written from 100 down, so that the sort has work to do.
const std::vector<std::int32_t> OneToHundred = Reversed(Range(1, 100));
// The variance divides by 99, not 100: the squared deviations of 1 .. 100 sum to 83325, and 83325
// / 99 = 841.6667, whose root is 29.0115.
const MomentTexts OneToHundredTexts = {"50.500", "841.6667", "29.0115"};

// Sum -1234: the mean is -12.34.
const std::vector<std::int32_t> NegativeMean = Reversed(Runs({{-13, 34}, {-12, 66}}));
// The squared deviations sum to 100 * 0.34 * 0.66 = 22.44, and 22.44 / 99 = 0.2267.
const MomentTexts NegativeMeanTexts = {"-12.340", "0.2267", "0.4761"};

struct MomentsCase {
  const char* name;
  std::vector<std::int32_t> sample;
  MomentTexts texts;
};

// gtest finds this by the argument's type and names the case in its messages instead of dumping
// the struct's bytes.
void PrintTo(const MomentsCase& c, std::ostream* os) { *os << c.name; }

class FirstRun : public ProgramFixture, public testing::WithParamInterface<MomentsCase> {};

TEST_P(FirstRun, ShowsTheWindowWithTheThreeMomentsAndRewritesTheSortedFile) {
  const MomentsCase& c = GetParam();
  WriteSample(c.sample);
  // Hidden before the click, so that the visibility checked afterwards is the click's doing.
  ASSERT_FALSE(Form4->isVisible());

  ClickOk(Form1->Button1);
  EXPECT_TRUE(Form4->isVisible());
  EXPECT_TRUE(Form1->isVisible());  // modeless: the main window stays
  EXPECT_EQ(Form4->windowTitle(), "Form4");
  EXPECT_EQ(Form4->frameGeometry().topLeft(), QPoint(199, 136));
  ExpectMoments(Windows(), c.texts);
  // The sample is handed over unsorted; RezFor sorts its own copy, so a file left in the input's
  // order would fail here.
  EXPECT_EQ(RezBytes(), RezFor(c.sample));
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores. In the last case the squared deviations sum to
// 0.99, and 0.99 / 99 = 0.0100, with root 0.1000.
INSTANTIATE_TEST_SUITE_P(
    MomentsWindow, FirstRun,
    testing::Values(MomentsCase{"OneToHundred", OneToHundred, OneToHundredTexts},
                    MomentsCase{"SevenHundredTimes", Runs({{7, 100}}), {"7.000", "0.0000", "0.0000"}},
                    MomentsCase{"NegativeMean", NegativeMean, NegativeMeanTexts},
                    // Mean 0 exactly: no sign, and the variance is 2500 / 99.
                    MomentsCase{"MinusAndPlusFive", Runs({{-5, 50}, {5, 50}}), {"0.000", "25.2525", "5.0252"}},
                    MomentsCase{"NinetyNineZerosAndAOne", Runs({{0, 99}, {1, 1}}), {"0.010", "0.0100", "0.1000"}}),
    [](const testing::TestParamInfo<MomentsCase>& info) { return std::string(info.param.name); });

TEST_F(MomentsWindow, EditedSampleBetweenTwoRunsShowsTheNewNumbers) {
  WriteSample(OneToHundred);
  ClickOk(Form1->Button1);
  ExpectMoments(Windows(), OneToHundredTexts);

  WriteSample(NegativeMean);
  ClickOk(Form1->Button1);
  EXPECT_TRUE(Form4->isVisible());
  ExpectMoments(Windows(), NegativeMeanTexts);
  EXPECT_EQ(RezBytes(), RezFor(NegativeMean));
}

// The window is shown even though reading fails, its boxes still empty, and no dann.rez is
// created.
TEST_F(MomentsWindow, MissingSampleOnTheFirstRunLeavesTheWindowShownWithEmptyBoxes) {
  const std::optional<ErrorBoxSeen> box = Click(Form1->Button1);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Text, "File not found.");
  EXPECT_EQ(box->Caption, "descstat");
  EXPECT_TRUE(Form4->isVisible());
  ExpectMoments(Windows(), {"", "", ""});
  EXPECT_FALSE(RezBytes().has_value());
  EXPECT_TRUE(Form1->isVisible());  // the program goes on

  // And the window works once there is a sample.
  WriteSample(OneToHundred);
  ClickOk(Form1->Button1);
  ExpectMoments(Windows(), OneToHundredTexts);
}

// Both cases run in one program. The good run at the top of each pass puts back the sample, the
// numbers and dann.rez, so the second case does not depend on what the first left behind.
TEST_F(MomentsWindow, FailedRunAfterASuccessfulOneKeepsItsNumbers) {
  const struct {
    const char* cause;
    std::optional<std::string> dannTxt;  // nullopt: no file at all
    const char* message;
  } cases[] = {
      {"missing file", std::nullopt, "File not found."},
      {"a word among the sample", std::string("100 40 1 2 three"), "Invalid numeric input."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    WriteSample(OneToHundred);
    ClickOk(Form1->Button1);

    if (c.dannTxt)
      WriteFile("dann.txt", *c.dannTxt);
    else
      RemoveSample();
    const std::optional<ErrorBoxSeen> box = Click(Form1->Button1);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Text, c.message);
    EXPECT_TRUE(Form4->isVisible());
    ExpectMoments(Windows(), OneToHundredTexts);
    // A failed run leaves the earlier dann.rez byte for byte as it was.
    EXPECT_EQ(RezBytes(), RezFor(OneToHundred));
  }
}

TEST_F(MomentsWindow, TypedTextIsReplacedAtTheNextRun) {
  WriteSample(OneToHundred);
  ClickOk(Form1->Button1);
  for (TEdit* edit : {Form4->Edit1, Form4->Edit2, Form4->Edit3}) {
    // With the old text selected the typing replaces it; otherwise "typed" would be mixed with the
    // number and the check below would fail.
    edit->selectAll();
    QTest::keyClicks(edit, "typed");
    ASSERT_EQ(edit->text(), "typed") << edit->objectName().toStdString();
  }

  // The same sample: the texts are rewritten even where the numbers are not new.
  ClickOk(Form1->Button1);
  ExpectMoments(Windows(), OneToHundredTexts);
}

TEST_F(MomentsWindow, ClosedWindowKeepsItsTextsAndTheNextRunShowsItAgain) {
  WriteSample(OneToHundred);
  ClickOk(Form1->Button1);
  Form4->close();
  QApplication::processEvents();
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  // Closing only hides the window: the form and its boxes still exist and can be read through the
  // same pointers.
  ExpectMoments(Windows(), OneToHundredTexts);

  WriteSample(NegativeMean);
  ClickOk(Form1->Button1);
  EXPECT_TRUE(Form4->isVisible());
  ExpectMoments(Windows(), NegativeMeanTexts);
}

// Records the events by which a window is brought forward: a change of its
// place in the stacking order, its activation, or a fresh show.
class ForwardEvents : public QObject {
 public:
  // Returning false lets every event go on to the window, so watching does not change what it
  // does.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::ZOrderChange || type == QEvent::WindowActivate || type == QEvent::Show) seen.insert(type);
    return false;
  }
  std::set<QEvent::Type> seen;
};

TEST_F(MomentsWindow, CoveredWindowIsUpdatedWithoutBeingMovedOrBroughtForward) {
  WriteSample(OneToHundred);
  ClickOk(Form1->Button1);
  // The user moves the window aside, then brings the main window over it.
  Form4->move(250, 180);
  Form1->raise();
  Form1->activateWindow();
  QApplication::processEvents();
  // Fatal, because the activation check at the end proves nothing unless the main window is active
  // before the click.
  ASSERT_EQ(QApplication::activeWindow(), Form1);
  const QRect placed = Form4->frameGeometry();

  ForwardEvents forward;
  // Installed only after the move, the raise and their events are done, so that the set holds
  // nothing but what the second run causes.
  Form4->installEventFilter(&forward);
  WriteSample(NegativeMean);
  ClickOk(Form1->Button1);
  // ClickOk has already processed the pending events, so a queued show or activation has reached
  // the filter by now.
  Form4->removeEventFilter(&forward);

  ExpectMoments(Windows(), NegativeMeanTexts);
  EXPECT_TRUE(Form4->isVisible());
  EXPECT_EQ(Form4->frameGeometry(), placed);
  EXPECT_EQ(QApplication::activeWindow(), Form1);
  EXPECT_TRUE(forward.seen.empty()) << "the moments window was brought forward";
}

}  // namespace
