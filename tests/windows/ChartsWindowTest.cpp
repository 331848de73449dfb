// The charts window command: the polygon and the histogram of the grouping
// that the last commands left.
#include "kit/Controls.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

namespace {

using ChartsWindow = ProgramFixture;

// From 280, with 5, 15, 30, 25, 15 and 10 values in the six intervals.
const std::vector<std::int32_t> From280 = Runs({{280, 5}, {340, 15}, {380, 30}, {420, 25}, {460, 15}, {520, 10}});
// Each x is the middle of an interval 40 wide and each height its share of the 100 values: 280 +
// 20 = 300 and 5 / 100 = 0.05.
const Unit2::PointList PolygonFrom280 = {{300, 0.05}, {340, 0.15}, {380, 0.30}, {420, 0.25}, {460, 0.15}, {500, 0.10}};
// Here x is the left bound and the height is the count divided by the width: 5 / 40 = 0.125. The
// seventh point closes the last bar at 520 and repeats its height, 10 / 40 = 0.25.
const Unit2::PointList HistogramFrom280 = {{280, 0.125}, {320, 0.375}, {360, 0.75}, {400, 0.625},
                                           {440, 0.375}, {480, 0.25},  {520, 0.25}};

// From 283, with 12, 30, 0, 28, 22 and 8 values.
const std::vector<std::int32_t> From283 = Runs({{283, 12}, {330, 30}, {420, 28}, {483, 22}, {500, 8}});
// The 22 values of 483 lie on the bound between the fifth and sixth intervals and count in the
// fifth, whose middle is 463: an interval includes its right end.
const Unit2::PointList PolygonFrom283 = {{303, 0.12}, {343, 0.30}, {383, 0}, {423, 0.28}, {463, 0.22}, {503, 0.08}};
const Unit2::PointList HistogramFrom283 = {{283, 0.3},  {323, 0.75}, {363, 0},  {403, 0.7},
                                           {443, 0.55}, {483, 0.2},  {520, 0.2}};

// The order matters: the tables command reads and groups the sample, and the charts command only
// draws the grouping it finds.
void RunTablesThenChartsWindow(const ProgramFixture& program, const ProgramWindows& w,
                               const std::vector<std::int32_t>& sample) {
  program.WriteSample(sample);
  ProgramFixture::ClickOk(w.Form1->BitBtn3);
  ProgramFixture::ClickOk(w.Form1->BitBtn5);
}

TEST_F(ChartsWindow, OneRunShowsThePolygonTwiceAndTheHistogram) {
  RunTablesThenChartsWindow(*this, Windows(), From280);
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(PointsOf(*Form3->Series1), PolygonFrom280);
  EXPECT_EQ(PointsOf(*Form3->Series2), PolygonFrom280);
  EXPECT_EQ(PointsOf(*Form3->Series3), HistogramFrom280);
  EXPECT_EQ(Form3->Chart1->LegendTexts(), QStringList({"Point", "P*j(x)"}));
  ASSERT_EQ(Form3->Chart2->LegendTexts().size(), 1);
  EXPECT_TRUE(Form3->Chart2->LegendTexts()[0].contains("0.25")) << Form3->Chart2->LegendTexts()[0].toStdString();
}

// The series are not emptied between runs, so a second run adds the same points again, each
// landing beside its equal instead of after the whole list.
TEST_F(ChartsWindow, SecondRunPutsEachPointRightAfterItsTwin) {
  RunTablesThenChartsWindow(*this, Windows(), From280);
  ClickOk(Form1->BitBtn5);
  // Turns {a, b} into {a, a, b, b}.
  const auto twinned = [](const Unit2::PointList& once) {
    Unit2::PointList twice;
    for (const Unit2::Point& p : once) twice.insert(twice.end(), {p, p});
    return twice;
  };
  EXPECT_EQ(PointsOf(*Form3->Series1), twinned(PolygonFrom280));
  EXPECT_EQ(PointsOf(*Form3->Series2), twinned(PolygonFrom280));
  EXPECT_EQ(PointsOf(*Form3->Series3), twinned(HistogramFrom280));
  ASSERT_EQ(Form3->Chart2->LegendTexts().size(), 1);
  EXPECT_TRUE(Form3->Chart2->LegendTexts()[0].contains("0.25"));
}

// The two groupings interleave by x: 300, 303, 340, 343 and so on. Where x is equal, the point
// added earlier stays first.
TEST_F(ChartsWindow, RegroupingMergesNewPointsWithTheOldOnesOldFirst) {
  RunTablesThenChartsWindow(*this, Windows(), From280);
  RunTablesThenChartsWindow(*this, Windows(), From283);
  EXPECT_EQ(PointsOf(*Form3->Series1), PlacedInAscendingX({PolygonFrom280, PolygonFrom283}));
  EXPECT_EQ(PointsOf(*Form3->Series2), PointsOf(*Form3->Series1));
  const Unit2::PointList histogram = PointsOf(*Form3->Series3);
  EXPECT_EQ(histogram, PlacedInAscendingX({HistogramFrom280, HistogramFrom283}));
  // Both closing points lie at 520: the old one comes first.
  ASSERT_EQ(histogram.size(), 14u);
  // Seven points from each run make 14, so the last two are the closing points: the old height 10
  // / 40 = 0.25, then the new one 8 / 40 = 0.2.
  EXPECT_EQ(histogram[12], (Unit2::Point{520, 0.25}));
  EXPECT_EQ(histogram[13], (Unit2::Point{520, 0.2}));
  EXPECT_EQ(histogram[0], (Unit2::Point{280, 0.125}));
  EXPECT_EQ(histogram[1], (Unit2::Point{283, 0.3}));
}

struct ClosingCase {
  const char* name;
  std::vector<std::int32_t> sample;
  Unit2::PointList polygon, histogram;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one ProgramFixture already has.
class ClosingPoint : public ProgramFixture, public testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingPoint, StaysAt520WhateverTheSmallestValue) {
  RunTablesThenChartsWindow(*this, Windows(), GetParam().sample);
  EXPECT_EQ(PointsOf(*Form3->Series1), GetParam().polygon);
  EXPECT_EQ(PointsOf(*Form3->Series3), GetParam().histogram);
}

// With 330 as the smallest value the sixth left bound is 330 + 5 * 40 = 530. The closing point at
// 520 then sorts before it, already carrying the last height, 10 / 40 = 0.25. The names returned
// at the end become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(ChartsWindow, ClosingPoint,
                         testing::Values(
                             // The sixth interval ends at 523, right of the closing point.
                             ClosingCase{"From283", From283, PolygonFrom283, HistogramFrom283},
                             // The sixth left bound, 530, lies right of it: the closing point goes first.
                             ClosingCase{
                                 "From330",
                                 Runs({{330, 90}, {560, 10}}),
                                 {{350, 0.9}, {390, 0}, {430, 0}, {470, 0}, {510, 0}, {550, 0.1}},
                                 {{330, 2.25}, {370, 0}, {410, 0}, {450, 0}, {490, 0}, {520, 0.25}, {530, 0.25}}}),
                         [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

// The failed read leaves the smallest value and all counts at zero, so the bounds run 0, 40, ...
// 200 and the middles 20, 60, ... 220. The closing point is at 520 even then.
TEST_F(ChartsWindow, BeforeAnySortedSampleItShowsTheAllZeroLists) {
  ASSERT_TRUE(Click(Form1->BitBtn3).has_value());  // no "dann.txt"
  ClickOk(Form1->BitBtn5);
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_EQ(PointsOf(*Form3->Series1), (Unit2::PointList{{20, 0}, {60, 0}, {100, 0}, {140, 0}, {180, 0}, {220, 0}}));
  EXPECT_EQ(PointsOf(*Form3->Series3),
            (Unit2::PointList{{0, 0}, {40, 0}, {80, 0}, {120, 0}, {160, 0}, {200, 0}, {520, 0}}));
}

// The x values follow the smallest value of the last sorted sample, while the heights come from
// the last grouping. The first point therefore moves from 300 to 303 but keeps 0.05, where
// regrouping would give 0.12.
TEST_F(ChartsWindow, ChartCommandOnAnEditedSampleMovesThePointsButKeepsTheOldHeights) {
  WriteSample(From280);
  ClickOk(Form1->BitBtn3);
  WriteSample(From283);
  ClickOk(Form1->BitBtn1);  // sorts the edited sample, does not regroup
  ClickOk(Form1->BitBtn5);
  Unit2::PointList expected = PolygonFrom280;
  for (Unit2::Point& p : expected) p.x += 3;
  EXPECT_EQ(PointsOf(*Form3->Series1), expected);
}

}  // namespace
