/*
 * The exact integer working behind the moments is checked here as decimal text. Each case's grid
 * goes through WorkMoments, whose strings must match digit for digit, so no rounding can hide in a
 * tolerance. The remaining tests cover the 128-bit and hundredths formatters on their own, and the
 * total of the interval counts after BuildIntervals has filled the table.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

#include "core/ExactSums.h"
#include "core/MomentsWorking.h"
#include "core/Unit2.h"
#include "tests/core/SampleBuilder.h"

using namespace Unit2;

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// The expected results are texts because some exceed 64 bits. Two decimals are exact, since the
// only division is by 100: for OneInHundred, 1 - 1/100 gives 0.99.
struct WorkingCase {
  const char* name;
  SampleBuilder sample;
  const char* sumOfValues;        // Σx
  const char* sumOfSquares;       // Σx²
  const char* squaredSum;         // (Σx)²
  const char* squaredSumOverN;    // (Σx)² / 100
  const char* squaredDeviations;  // Σ(x − x̄)²
};

std::ostream& operator<<(std::ostream& out, const WorkingCase& c) { return out << c.name; }

// Worked out with exact integer arithmetic.
const WorkingCase WorkingCases[] = {
    {"OneToHundred", SampleBuilder().AddRange(1, 100), "5050", "338350", "25502500", "255025.00", "83325.00"},
    {"OneInHundred", SampleBuilder().Add(0, 99).Add(1), "1", "1", "1", "0.01", "0.99"},
    {"NegativeSum", SampleBuilder().Add(-7, 100), "-700", "4900", "490000", "4900.00", "0.00"},
    {"AllZero", SampleBuilder().Add(0, 100), "0", "0", "0", "0.00", "0.00"},
    // Beyond 64 bits: Σx² is about 4.6 · 10^20, 100 Σx² about 4.6 · 10^22.
    {"Int32Extremes", SampleBuilder().Add(Int32Min, 50).Add(Int32Max, 50), "-50", "461168601627990425650", "2500",
     "25.00", "461168601627990425625.00"},
    {"AllInt32Min", SampleBuilder().Add(Int32Min, 100), "-214748364800", "461168601842738790400",
     "46116860184273879040000", "461168601842738790400.00", "0.00"},
};

class MomentsWorkingTest : public testing::TestWithParam<WorkingCase> {};

TEST_P(MomentsWorkingTest, WritesTheExactSums) {
  const WorkingCase& c = GetParam();
  const MomentsWorking working = WorkMoments(c.sample.Grid());
  EXPECT_EQ(working.SampleSize, "100");
  // The divisor is one less than the sample size of 100.
  EXPECT_EQ(working.Divisor, "99");
  EXPECT_EQ(working.SumOfValues, c.sumOfValues);
  EXPECT_EQ(working.SumOfSquares, c.sumOfSquares);
  EXPECT_EQ(working.SquaredSum, c.squaredSum);
  EXPECT_EQ(working.SquaredSumOverN, c.squaredSumOverN);
  EXPECT_EQ(working.SquaredDeviations, c.squaredDeviations);
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Samples, MomentsWorkingTest, testing::ValuesIn(WorkingCases),
                         [](const testing::TestParamInfo<WorkingCase>& info) { return std::string(info.param.name); });

TEST(ExactSums, TextsOfLargeNumbersAndHundredths) {
  // The 1 has to be a UInt128 before the shift, because shifting a plain int by 100 places is
  // undefined.
  const UInt128 twoTo100 = UInt128{1} << 100;
  EXPECT_EQ(FormatUInt128(twoTo100), "1267650600228229401496703205376");
  EXPECT_EQ(FormatUInt128(~UInt128{0}), "340282366920938463463374607431768211455");
  EXPECT_EQ(FormatUInt128(0), "0");
  EXPECT_EQ(FormatHundredths(0), "0.00");
  // The argument is a whole number of hundredths, and the fraction keeps its leading zero: 5
  // becomes 0.05, not 0.5.
  EXPECT_EQ(FormatHundredths(5), "0.05");
  EXPECT_EQ(FormatHundredths(100), "1.00");
  EXPECT_EQ(FormatHundredths(25710139), "257101.39");
}

// Σnj counts what the six intervals hold: values beyond the last are not in it.
TEST(ExactSums, CountTotalAddsTheSixCounts) {
  SampleState state;
  state.SortedGrid = SampleBuilder().Add(280, 60).Add(520, 39).Add(521).Grid();
  BuildIntervals(state);
  EXPECT_EQ(CountTotal(state.IntervalTable), 99);
  // The same state is used again, so a total of 100 also shows that the new counts replace the old
  // ones. The largest value, 379, is well below the last bound of 520.
  state.SortedGrid = SampleBuilder().AddRange(280, 379).Grid();
  BuildIntervals(state);
  EXPECT_EQ(CountTotal(state.IntervalTable), 100);
}

}  // namespace
