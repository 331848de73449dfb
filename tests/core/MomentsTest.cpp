#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

#include "core/Moments.h"
#include "tests/core/SampleBuilder.h"

using namespace Unit2;

namespace {

struct MomentsCase {
  const char* name;
  SampleBuilder sample;
  double mean;
  double variance;
  double stdDev;
};

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// Expected doubles worked out with exact rational arithmetic, rounding to the
// 64-bit significand at each extended step and to 53 bits where stored.
const MomentsCase MomentsCases[] = {
    // 841.6666666666666 and 29.011491975882016; a double-only computation
    // gives 841.6666666666667 and 29.01149197588202.
    {"OneToHundred", SampleBuilder().AddRange(1, 100), 50.5, 0x1.a4d5555555555p+9, 0x1.d02f1235c9466p+4},
    {"OneInHundred", SampleBuilder().Add(0, 99).Add(1), 0x1.47ae147ae147bp-7, 0x1.47ae147ae147bp-7,
     0x1.999999999999ap-4},
    {"PlusMinusFive", SampleBuilder().Add(-5, 50).Add(5, 50), 0, 0x1.940a57eb50296p+4, 0x1.419cb2a4ba1d2p+2},
    {"AllSeven", SampleBuilder().Add(7, 100), 7, 0, 0},
    {"Magnitude46340", SampleBuilder().Add(-46340, 50).Add(46340, 50), 0, 0x1.029344014afd7p+31, 0x1.6bdae79b9d0f4p+15},
    // Within ±46340 the one-pass formula stands, rounding error and all: the
    // exact variance is 0.01 (0x1.47ae147ae147bp-7).
    {"Edge46340WithinTheDomain", SampleBuilder().Add(46340, 99).Add(46339), 0x1.6a07fae147ae1p+15, 0x1.47afadf5a814bp-7,
     0x1.999a998605e5fp-4},
    // Beyond it the variance is the exact sum of squared deviations over 99,
    // correctly rounded; the one-pass formula would give 0x1.47ac7b052bf5bp-7.
    {"Edge46341BeyondTheDomain", SampleBuilder().Add(46340, 99).Add(46341), 0x1.6a08051eb851fp+15, 0x1.47ae147ae147bp-7,
     0x1.999999999999ap-4},
    {"EdgeMinus46341BeyondTheDomain", SampleBuilder().Add(-46340, 99).Add(-46341), -0x1.6a08051eb851fp+15,
     0x1.47ae147ae147bp-7, 0x1.999999999999ap-4},
    {"Magnitude46341", SampleBuilder().Add(-46341, 50).Add(46341, 50), 0, 0x1.02961f63a2e8cp+31, 0x1.6bdcea2fee16dp+15},
    // Large values with a small spread, where the one-pass formula cancels:
    // it gave 123.1061 and 11.0953 for the first, 0 and 0 for the second.
    {"BillionsWithASpreadOf100", SampleBuilder().Add(1000000000, 99).Add(1000000100), 1000000001, 100, 10},
    {"TwoBillionAndOneMore", SampleBuilder().Add(2000000000, 50).Add(2000000001, 50), 2000000000.5,
     0x1.0295fad40a57fp-2, 0x1.014a2883c8175p-1},
    {"Int32Extremes", SampleBuilder().Add(Int32Min, 50).Add(Int32Max, 50), -0.5, 0x1.0295fad2052bfp+62,
     0x1.014a2882c6cd2p+31},
    {"Int32MinAmongZeros", SampleBuilder().Add(Int32Min).Add(0, 99), -0x1.47ae147ae147bp+24, 0x1.47ae147ae147bp+55,
     0x1.999999999999ap+27},
    // Equal values have no spread at all, however large.
    {"AllInt32Max", SampleBuilder().Add(Int32Max, 100), 2147483647.0, 0, 0},
    {"AllInt32Min", SampleBuilder().Add(Int32Min, 100), -2147483648.0, 0, 0},
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const MomentsCase& c, std::ostream* os) { *os << c.name; }

class MomentsOf : public testing::TestWithParam<MomentsCase> {};

TEST_P(MomentsOf, AreBitExact) {
  const MomentsCase& c = GetParam();
  const Moments m = ComputeMoments(c.sample.Grid());
  EXPECT_EQ(m.Mean, c.mean);
  EXPECT_EQ(m.Variance, c.variance);
  EXPECT_EQ(m.StdDev, c.stdDev);
  EXPECT_FALSE(std::signbit(m.Variance));
}

INSTANTIATE_TEST_SUITE_P(Moments, MomentsOf, testing::ValuesIn(MomentsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Moments, DoNotDependOnTheOrderOfTheValues) {
  SampleBuilder reversed;
  for (int v = 100; v >= 1; --v) reversed.Add(v);
  const Moments m = ComputeMoments(reversed.Grid());
  EXPECT_EQ(m.Variance, 0x1.a4d5555555555p+9);
  EXPECT_EQ(m.StdDev, 0x1.d02f1235c9466p+4);
}

}  // namespace
