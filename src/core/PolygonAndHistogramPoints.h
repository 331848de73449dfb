// The frequency polygon (relative frequency at each interval's midpoint) and
// the histogram (density at each interval's left bound, closed at x = 520).
#pragma once

#include <cstdint>

#include "core/PointList.h"
#include "core/Unit2.h"

namespace Unit2 {

struct PolygonAndHistogramPoints {
  PointList PolygonPoints;    // six points
  PointList HistogramPoints;  // six points and the closing point (520, d6)
};

// smallest: the first element of SortedGrid; table: the grouping as it stands.
PolygonAndHistogramPoints BuildPolygonAndHistogramPoints(std::int32_t smallest, const TIntervalTable& table);

}  // namespace Unit2
