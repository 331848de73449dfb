/*
 * The tests feed samples of 100 whole numbers to BuildDistributionPoints and compare its two point
 * lists and its range exactly. StepPoints form a staircase from 10 below the smallest value to 10
 * above the largest, with a foot just left of each distinct value. CurvePoints are a thinned line
 * between the same two ends. A value's height is its first position in the sorted sample.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "core/DistributionPoints.h"
#include "tests/core/SampleBuilder.h"

using namespace Unit2;

namespace {

// v - 1e-8 as the nearest doubles, worked out exactly.
constexpr double Foot300 = 0x1.2bffffffd50cep+8;
// These values all lie between 256 and 512, where doubles have one spacing, so every constant ends
// in the same digits, ffffffd50ce.
constexpr double Foot310 = 0x1.35ffffffd50cep+8;
constexpr double Foot320 = 0x1.3fffffffd50cep+8;
constexpr double Foot345 = 0x1.58ffffffd50cep+8;
constexpr double Foot400 = 0x1.8fffffffd50cep+8;
constexpr double Foot440 = 0x1.b7ffffffd50cep+8;

// 300, 310, 310, 320, 345, then 346 ... 440.
DistributionPoints OfStairSample() {
  return BuildDistributionPoints(SampleBuilder().Add(300).Add(310, 2).Add(320).Add(345).AddRange(346, 440).Grid());
}

TEST(DistributionPoints, StepsCarryTheFirstPositionOfEachValue) {
  const DistributionPoints points = OfStairSample();
  const PointList head(points.StepPoints.begin(), points.StepPoints.begin() + 10);
  // The 310s hold positions 2 and 3, so 310 shows 2 and 320 shows 4. The first value has its foot
  // twice, at 0 and 1.
  EXPECT_EQ(head, (PointList{{290, 0},
                             {Foot300, 0},
                             {Foot300, 1},
                             {300, 1},
                             {Foot310, 1},
                             {310, 2},
                             {Foot320, 2},
                             {320, 4},
                             {Foot345, 4},
                             {345, 5}}));
  // 99 distinct values give two points each, and the start, the extra first foot and the end add
  // three.
  ASSERT_EQ(points.StepPoints.size(), 201u);
  const PointList tail(points.StepPoints.end() - 3, points.StepPoints.end());
  EXPECT_EQ(tail, (PointList{{Foot440, 99}, {440, 100}, {450, 100}}));
  for (const Point& p : points.StepPoints) EXPECT_EQ(p.y, static_cast<double>(static_cast<int>(p.y)));
}

TEST(DistributionPoints, CurveTakesValuesMoreThan20AboveTheLastTaken) {
  const DistributionPoints points = OfStairSample();
  // 320 lies exactly 20 above 300 and is not taken.
  EXPECT_EQ(points.CurvePoints,
            (PointList{{290, 0}, {300, 1}, {345, 5}, {366, 26}, {387, 47}, {408, 68}, {429, 89}, {450, 100}}));
  EXPECT_EQ(points.RangeValue, 140);
}

TEST(DistributionPoints, AllEqual) {
  const DistributionPoints points = BuildDistributionPoints(SampleBuilder().Add(400, 100).Grid());
  EXPECT_EQ(points.StepPoints, (PointList{{390, 0}, {Foot400, 0}, {Foot400, 1}, {400, 1}, {410, 100}}));
  EXPECT_EQ(points.CurvePoints, (PointList{{390, 0}, {400, 1}, {410, 100}}));
  EXPECT_EQ(points.RangeValue, 0);
}

TEST(DistributionPoints, TiesAtTheMaximumRiseStraightToTheEnd) {
  for (const int ties : {1, 2, 37}) {
    const DistributionPoints points =
        BuildDistributionPoints(SampleBuilder().AddRange(1, 100 - ties).Add(500, ties).Grid());
    // With 37 ties there are 63 single values and 500, so 64 distinct values, 131 points, and 500
    // first appears at position 64.
    const std::size_t distinct = static_cast<std::size_t>(100 - ties + 1);
    ASSERT_EQ(points.StepPoints.size(), 3 + 2 * distinct) << ties;
    EXPECT_EQ(points.StepPoints.end()[-2], (Point{500, 101.0 - ties})) << ties;
    EXPECT_EQ(points.StepPoints.back(), (Point{510, 100})) << ties;
  }
}

// The results fit a comparison that starts from 1: 21 is exactly 20 above it and stays out, 22 is
// taken.
TEST(DistributionPoints, ValuesOf21AndBelowNeverJoinTheCurve) {
  EXPECT_EQ(BuildDistributionPoints(SampleBuilder().Add(5, 50).Add(21, 25).Add(22, 25).Grid()).CurvePoints,
            (PointList{{-5, 0}, {22, 76}, {32, 100}}));
  EXPECT_EQ(BuildDistributionPoints(SampleBuilder().Add(-30, 50).Add(21, 50).Grid()).CurvePoints,
            (PointList{{-40, 0}, {31, 100}}));
}

TEST(DistributionPoints, ExtremeValuesDoNotWrap) {
  constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  const DistributionPoints points = BuildDistributionPoints(SampleBuilder().Add(lo).Add(hi, 99).Grid());
  // The difference of the two extremes is 2^32 - 1, which needs more than 32 bits.
  EXPECT_EQ(points.RangeValue, 4294967295);
  EXPECT_EQ(points.StepPoints.front(), (Point{-2147483658.0, 0}));
  // Near 2^31 the foot rounds onto the value itself.
  EXPECT_EQ(
      points.StepPoints,
      (PointList{{-2147483658.0, 0}, {-0x1p31, 0}, {-0x1p31, 1}, {-0x1p31, 1}, {hi, 1}, {hi, 2}, {2147483657.0, 100}}));
  EXPECT_EQ(points.CurvePoints, (PointList{{-2147483658.0, 0}, {hi, 2}, {2147483657.0, 100}}));
}

}  // namespace
