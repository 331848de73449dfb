// The empirical distribution function of the sorted sample as chart points:
// the step line F*(x), the thinned line F(x), and the range of the sample.
#pragma once

#include <cstdint>

#include "core/PointList.h"
#include "core/Unit2.h"

namespace Unit2 {

struct DistributionPoints {
  PointList StepPoints;         // F*(x): the foot (v - eps, level) and top (v, g) of each step
  PointList CurvePoints;        // F(x): values more than 20 above the last one taken
  std::int64_t RangeValue = 0;  // largest minus smallest value, never wrapped
};

// Reads the grid in reading order, which SortSample leaves ascending.
DistributionPoints BuildDistributionPoints(const Grid& sorted);

}  // namespace Unit2
