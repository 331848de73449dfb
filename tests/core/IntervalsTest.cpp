/*
 * Grouping a sample into six intervals of width 40, counted from its smallest value m, is tested
 * together with the two ways of writing an interval's bounds. The grouping cases put a grid
 * straight into SampleState, run BuildIntervals and compare the three columns of IntervalTable.
 * The heading tests need no sample: they pass m and an interval number from 1 to 6. Several cases
 * sit at the ends of the 32-bit range, where m + 40k no longer fits in 32 bits.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

#include "core/IntervalHeading.h"
#include "core/Unit2.h"
#include "tests/core/SampleBuilder.h"

using namespace Unit2;

namespace {

using Column = Unit2::IntervalColumn;

struct GroupingCase {
  const char* name;
  SampleBuilder sample;
  Column counts;
  Column relFreqs;
  Column densities;
};

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// Each row holds 100 values, added in ascending order because the grid is used as SortedGrid with
// no call to SortSample. Interval k ends at m + 40k: with m = 100, the value 230 lies above 220
// and not above 260, so it falls in interval 4.
const GroupingCase GroupingCases[] = {
    // Upper bounds close their interval: 320 is in interval 1, 321 in 2, 520 in 6.
    {"BoundsBelongToTheIntervalTheyClose",
     SampleBuilder().Add(280).Add(320, 4).Add(321, 15).Add(400, 30).Add(440, 25).Add(441, 15).Add(520, 10),
     {5, 15, 30, 25, 15, 10},
     {0.05, 0.15, 0.3, 0.25, 0.15, 0.1},
     {0.125, 0.375, 0.75, 0.625, 0.375, 0.25}},
    {"EmptyIntervalsBetweenValues",
     SampleBuilder().Add(100, 50).Add(230, 50),
     {50, 0, 0, 50, 0, 0},
     {0.5, 0, 0, 0.5, 0, 0},
     {1.25, 0, 0, 1.25, 0, 0}},
    {"LastBoundIsMPlus240",
     SampleBuilder().Add(0).Add(240, 99),
     {1, 0, 0, 0, 0, 99},
     {0.01, 0, 0, 0, 0, 0.99},
     {0.025, 0, 0, 0, 0, 2.475}},
    {"AllEqual", SampleBuilder().Add(7, 100), {100, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {2.5, 0, 0, 0, 0, 0}},
    {"NegativeSmallest",
     SampleBuilder().Add(-50).Add(-10, 9).Add(-9, 10).Add(30, 10).Add(31, 70),
     {10, 20, 70, 0, 0, 0},
     {0.1, 0.2, 0.7, 0, 0, 0},
     {0.25, 0.5, 1.75, 0, 0, 0}},
    {"SmallestAbove1000GroupsLikeAnyOther",
     SampleBuilder().Add(1200, 30).Add(1241, 70),
     {30, 70, 0, 0, 0, 0},
     {0.3, 0.7, 0, 0, 0, 0},
     {0.75, 1.75, 0, 0, 0, 0}},
    // Values beyond m + 240 count nowhere; the six intervals keep their bounds.
    {"BeyondSixIntervalsLeftOut",
     SampleBuilder().Add(0, 50).Add(240, 40).Add(241, 10),
     {50, 0, 0, 0, 0, 40},
     {0.5, 0, 0, 0, 0, 0.4},
     {1.25, 0, 0, 0, 0, 1}},
    {"FarBeyondLeftOut",
     SampleBuilder().Add(Int32Min).Add(Int32Max, 99),
     {1, 0, 0, 0, 0, 0},
     {0.01, 0, 0, 0, 0, 0},
     {0.025, 0, 0, 0, 0, 0}},
    // The bound m + 40 does not wrap at the top of the 32-bit range.
    {"SmallestAtInt32Max",
     SampleBuilder().Add(Int32Max, 100),
     {100, 0, 0, 0, 0, 0},
     {1, 0, 0, 0, 0, 0},
     {2.5, 0, 0, 0, 0, 0}},
    {"NearInt32MaxReachesInterval6",
     SampleBuilder().Add(Int32Max - 240, 99).Add(Int32Max),
     {99, 0, 0, 0, 0, 1},
     {0.99, 0, 0, 0, 0, 0.01},
     {2.475, 0, 0, 0, 0, 0.025}},
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const GroupingCase& c, std::ostream* os) { *os << c.name; }

class Grouping : public testing::TestWithParam<GroupingCase> {};

TEST_P(Grouping, FillsTheThreeColumns) {
  const GroupingCase& c = GetParam();
  Unit2::SampleState state;
  state.SortedGrid = c.sample.Grid();
  Unit2::BuildIntervals(state);
  // The columns are compared without a tolerance, so the order of the arithmetic in BuildIntervals
  // can matter to the last bit.
  EXPECT_EQ(state.IntervalTable.Counts, c.counts);
  EXPECT_EQ(state.IntervalTable.RelFreqs, c.relFreqs);
  EXPECT_EQ(state.IntervalTable.Densities, c.densities);
}

INSTANTIATE_TEST_SUITE_P(Intervals, Grouping, testing::ValuesIn(GroupingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Intervals, LaterGroupingClearsEntriesItDoesNotReach) {
  Unit2::SampleState state;
  state.SortedGrid = SampleBuilder().Add(0, 50).Add(240, 50).Grid();
  Unit2::BuildIntervals(state);
  // The first grouping left 50 in interval 6. Now 120 closes interval 3 and nothing reaches
  // interval 6, so its old 50 must be gone from all three columns.
  state.SortedGrid = SampleBuilder().Add(0, 50).Add(120, 50).Grid();
  Unit2::BuildIntervals(state);
  EXPECT_EQ(state.IntervalTable.Counts, (Column{50, 0, 50, 0, 0, 0}));
  EXPECT_EQ(state.IntervalTable.RelFreqs, (Column{0.5, 0, 0.5, 0, 0, 0}));
  EXPECT_EQ(state.IntervalTable.Densities, (Column{1.25, 0, 1.25, 0, 0, 0}));
}

TEST(IntervalHeading, ShowsBothBoundsInStepsOf40) {
  const char* const expected[] = {"[283..323]", "[323..363]", "[363..403]", "[403..443]", "[443..483]", "[483..523]"};
  // Interval numbers start at 1 and the array at 0, hence k - 1. Interval 6 runs from 283 + 200 to
  // 283 + 240.
  for (int k = 1; k <= Unit2::IntervalCount; ++k) EXPECT_EQ(IntervalHeading(283, k), expected[k - 1]) << k;
  EXPECT_EQ(IntervalHeading(-50, 1), "[-50..-10]");
  EXPECT_EQ(IntervalHeading(-20, 1), "[-20..20]");
}

TEST(IntervalHeading, ShowsTrueBoundsAtTheEndsOfThe32BitRange) {
  // The bounds have to be computed in more than 32 bits: the largest value plus 40 is already
  // 2147483687.
  EXPECT_EQ(IntervalHeading(Int32Max, 1), "[2147483647..2147483687]");
  EXPECT_EQ(IntervalHeading(Int32Max, 6), "[2147483847..2147483887]");
  EXPECT_EQ(IntervalHeading(Int32Min, 1), "[-2147483648..-2147483608]");
}

// The report spells out which ends the grouping counts: only the first
// interval holds its lower bound.
TEST(IntervalWithEnds, ClosesTheFirstIntervalOnBothEndsAndTheOthersOnTheRight) {
  const char* const expected[] = {"[280; 320]", "(320; 360]", "(360; 400]", "(400; 440]", "(440; 480]", "(480; 520]"};
  for (int k = 1; k <= Unit2::IntervalCount; ++k) EXPECT_EQ(IntervalWithEnds(280, k), expected[k - 1]) << k;
  // The lower bound -10 is left open here because a value of -10 is counted in interval 1, as in
  // the NegativeSmallest case.
  EXPECT_EQ(IntervalWithEnds(-50, 2), "(-10; 30]");
  EXPECT_EQ(IntervalWithEnds(Int32Max, 6), "(2147483847; 2147483887]");
}

}  // namespace
