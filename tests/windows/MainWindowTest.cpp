// Start-up, the chart command and the hide chart command of the main window.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include "kit/Controls.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

using MainWindow = ProgramFixture;

// Sorted, it begins 300, 310, 310, 320, 345 and runs on 346 .. 440: 201
// step points, 8 curve points and a range of 140.
std::vector<std::int32_t> SampleFrom300To440() {
  // With Range giving 346 to 440 inclusive, these 95 values and the five inserted below make a
  // sample of 100, so each value is worth one percent and a position in the sorted sample is also
  // a height on the chart.
  std::vector<std::int32_t> values = Range(346, 440);
  // Inserted in the middle and unsorted, so the expected lists below hold only if the program
  // sorts the sample itself.
  values.insert(values.begin() + 40, {320, 310, 345, 300, 310});  // any order will do
  return values;
}

// F*(x) of that sample, written out: the foot of each step just left of a
// distinct value at the level before it, the top at its first position.
Unit2::PointList StepsFrom300To440() {
  // Far smaller than the gap of at least 1 between distinct values, so a foot stays right of the
  // previous value and still sorts before its own top.
  constexpr double Foot = 1e-8;
  // 310 occurs twice, at positions 2 and 3: its top stands at 2, and the foot of 320 is still at
  // 2, so level 3 never appears. 320 then rises straight to 4.
  Unit2::PointList steps = {{290, 0}, {300 - Foot, 0}, {300 - Foot, 1}, {300, 1},        {310 - Foot, 1},
                            {310, 2}, {320 - Foot, 2}, {320, 4},        {345 - Foot, 4}, {345, 5}};
  // From 346 on no value repeats, so the level rises by one with each: 346 goes from 5 to 6, and
  // 440 reaches 100. The ten points above, 95 pairs here and the closing point make 201.
  for (int v = 346, g = 6; v <= 440; ++v, ++g) {
    steps.push_back({v - Foot, g - 1.0});
    steps.push_back({static_cast<double>(v), static_cast<double>(g)});
  }
  steps.push_back({450, 100});
  return steps;
}

// Between 345 and 429 the points lie 21 positions apart: 5, 26, 47, 68 and 89. The ends, 290 and
// 450, lie 10 outside the sample's smallest and largest values.
const Unit2::PointList CurveFrom300To440 = {{290, 0},  {300, 1},  {345, 5},  {366, 26},
                                            {387, 47}, {408, 68}, {429, 89}, {450, 100}};

// childAt() gives the innermost widget at a point, which may be a control inside the panel or
// chart, and null where there is none. isAncestorOf() is false for the widget itself, hence the
// separate comparison.
bool Covers(QWidget* widget, QWidget* candidate) {
  return candidate != nullptr && (candidate == widget || widget->isAncestorOf(candidate));
}

TEST_F(MainWindow, StartsAloneWithNeitherChartNorPanel) {
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_EQ(program_->App().MainForm, Form1);
  EXPECT_EQ(Form1->windowTitle(), "Form1");
  EXPECT_EQ(Form1->frameGeometry().topLeft(), QPoint(83, 129));

  EXPECT_EQ(Form1->Edit1->text(), "Edit1");
  EXPECT_TRUE(Form1->BitBtn1->isEnabled());
  EXPECT_FALSE(Form1->BitBtn2->isEnabled());
  EXPECT_FALSE(Form1->Chart1->isVisible());
  EXPECT_FALSE(Form1->Panel1->isVisible());
  EXPECT_EQ(Form1->Series1->Count(), 0);
  EXPECT_EQ(Form1->Series2->Count(), 0);
}

TEST_F(MainWindow, ChartCommandAppendsTheCoresListsAndShowsTheRange) {
  const std::vector<std::int32_t> sample = SampleFrom300To440();
  WriteSample(sample);

  ClickOk(Form1->BitBtn1);
  EXPECT_TRUE(Form1->Chart1->isVisible());
  EXPECT_TRUE(Form1->BitBtn2->isEnabled());
  // The largest value less the smallest: 440 - 300.
  EXPECT_EQ(Form1->Edit1->text(), "140");
  EXPECT_EQ(RezBytes(), RezFor(sample));
  const Unit2::PointList steps = StepsFrom300To440();
  EXPECT_EQ(PointsOf(*Form1->Series1), steps);
  EXPECT_EQ(PointsOf(*Form1->Series2), CurveFrom300To440);
  EXPECT_EQ(Form1->Series1->Count(), 201);

  // A second run appends a further full set: every point gains a twin.
  ClickOk(Form1->BitBtn1);
  EXPECT_EQ(Form1->Series1->Count(), 402);
  EXPECT_EQ(Form1->Series2->Count(), 16);
  EXPECT_EQ(PointsOf(*Form1->Series1), PlacedInAscendingX({steps, steps}));
  EXPECT_EQ(PointsOf(*Form1->Series2), PlacedInAscendingX({CurveFrom300To440, CurveFrom300To440}));
  EXPECT_EQ(Form1->Edit1->text(), "140");
}

TEST_F(MainWindow, FirstChartCommandWithoutASampleShowsTheErrorBoxAndChangesNothing) {
  // Click hands back the error box that came up, if one did; the assertion must precede the reads
  // through box.
  const std::optional<ErrorBoxSeen> box = Click(Form1->BitBtn1);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Text, "File not found.");
  EXPECT_EQ(box->Caption, "descstat");
  EXPECT_EQ(box->Icon, QMessageBox::Critical);
  EXPECT_EQ(box->ButtonCount, 1);

  EXPECT_FALSE(Form1->Chart1->isVisible());
  EXPECT_FALSE(Form1->BitBtn2->isEnabled());
  EXPECT_EQ(Form1->Edit1->text(), "Edit1");
  EXPECT_EQ(Form1->Series1->Count(), 0);
  EXPECT_EQ(Form1->Series2->Count(), 0);
  EXPECT_FALSE(RezBytes().has_value());
  EXPECT_TRUE(Form1->isVisible());  // the program goes on
}

TEST_F(MainWindow, FailedChartCommandAfterASuccessfulOneKeepsItsResult) {
  const std::vector<std::int32_t> sample = SampleFrom300To440();
  const struct {
    const char* cause;
    std::optional<std::string> dannTxt;  // nullopt: no file at all
    const char* message;
  } cases[] = {
      {"missing file", std::nullopt, "File not found."},
      {"a decimal point", std::string("100 40 300 1.5"), "Invalid numeric input."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    WriteSample(sample);
    ClickOk(Form1->BitBtn1);
    // The counts are read afresh because the cases share one form: the second case's successful
    // command appends to the first's points, giving 402 and 16 instead of 201 and 8.
    const int steps = Form1->Series1->Count();
    const int curve = Form1->Series2->Count();

    if (c.dannTxt)
      WriteFile("dann.txt", *c.dannTxt);
    else
      RemoveSample();
    const std::optional<ErrorBoxSeen> box = Click(Form1->BitBtn1);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Text, c.message);
    EXPECT_TRUE(Form1->Chart1->isVisible());
    EXPECT_TRUE(Form1->BitBtn2->isEnabled());
    EXPECT_EQ(Form1->Series1->Count(), steps);
    EXPECT_EQ(Form1->Series2->Count(), curve);
    EXPECT_EQ(Form1->Edit1->text(), "140");
    EXPECT_EQ(RezBytes(), RezFor(sample));
  }
}

TEST_F(MainWindow, HideChartCommandHidesTheChartUntilTheNextChartCommand) {
  WriteSample(SampleFrom300To440());
  ClickOk(Form1->BitBtn1);

  ClickOk(Form1->BitBtn2);
  EXPECT_FALSE(Form1->Chart1->isVisible());
  EXPECT_FALSE(Form1->BitBtn2->isEnabled());
  // Hiding leaves the points in the series, which is why the next chart command below ends at 402
  // and not 201.
  EXPECT_EQ(Form1->Series1->Count(), 201);
  EXPECT_EQ(Form1->Series2->Count(), 8);
  EXPECT_EQ(Form1->Edit1->text(), "140");

  ClickOk(Form1->BitBtn2);  // disabled: the click does nothing
  EXPECT_FALSE(Form1->Chart1->isVisible());

  ClickOk(Form1->BitBtn1);
  EXPECT_TRUE(Form1->Chart1->isVisible());
  EXPECT_TRUE(Form1->BitBtn2->isEnabled());
  EXPECT_EQ(Form1->Series1->Count(), 402);
}

TEST_F(MainWindow, ChartLiesBeneathAShownTablesPanel) {
  WriteSample(SampleFrom300To440());
  // The panel is shown first and the chart second, so the test fails if showing the chart raises
  // it above the panel.
  ClickOk(Form1->BitBtn3);
  ClickOk(Form1->BitBtn1);
  ASSERT_TRUE(Form1->Panel1->isVisible());
  ASSERT_TRUE(Form1->Chart1->isVisible());

  // The panel covers the chart's upper 353 pixels; its lowest 144 show.
  const QRect chart = Form1->Chart1->geometry();
  EXPECT_EQ(chart, QRect(8, 88, 649, 497));
  EXPECT_EQ(Form1->Panel1->geometry(), QRect(8, 88, 649, 353));
  const int x = chart.left() + 5;
  EXPECT_TRUE(Covers(Form1->Panel1, Form1->childAt(x, chart.top() + 5)));
  // Offset 352 is the panel's last row, as it is 353 high from the same top; offset 353 is the
  // first row where the chart shows through.
  EXPECT_TRUE(Covers(Form1->Panel1, Form1->childAt(x, chart.top() + 352)));
  EXPECT_TRUE(Covers(Form1->Chart1, Form1->childAt(x, chart.top() + 353)));
  EXPECT_TRUE(Covers(Form1->Chart1, Form1->childAt(x, chart.bottom() - 5)));
}

TEST_F(MainWindow, ClosingItEndsTheProgramWhileTheOtherWindowsAreShown) {
  // Queued before Run() because that call blocks; the lambda runs once the event loop turns. With
  // two other windows still open, Qt's own rule of quitting after the last window closes cannot
  // end the loop, so closing Form1 has to.
  QTimer::singleShot(0, [this] {
    Form3->Show();
    Form4->Show();
    Form1->close();
  });
  // Only a guard against a loop that never ends; it fails the test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(30000);
  // An ordinary end gives 0, while the guard's exit gives 99, so a hang shows up as a failed
  // comparison after 30 seconds.
  EXPECT_EQ(program_->Run(), 0);
}

}  // namespace
