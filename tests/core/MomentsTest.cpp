#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <limits>
#include <string>

#include "core/Moments.h"
#include "tests/core/SampleBuilder.h"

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
    {"Magnitude46340", SampleBuilder().Add(-46340, 50).Add(46340, 50), 0, 0x1.029344014afd7p+31,
     0x1.6bdae79b9d0f4p+15},
    // 46341^2 no longer fits 32 bits; the square is formed in 64 bits.
    {"Magnitude46341", SampleBuilder().Add(-46341, 50).Add(46341, 50), 0, 0x1.02961f63a2e8cp+31,
     0x1.6bdcea2fee16dp+15},
    // Sums of squares beyond 2^53 are rounded at every addition.
    {"Int32Extremes", SampleBuilder().Add(Int32Min, 50).Add(Int32Max, 50), -0.5, 0x1.0295fad2052bfp+62,
     0x1.014a2882c6cd2p+31},
    // The rounded sum of squares lands below Mean^2: variance 0, not a NaN.
    {"NegativeSpreadIsZero", SampleBuilder().Add(Int32Max, 100), 2147483647.0, 0, 0},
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
