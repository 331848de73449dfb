// The frequency polygon (relative frequency at each interval's midpoint) and
// the histogram (density at each interval's left bound, closed at x = 520).
#pragma once

#include <cstdint>

#include "core/PointList.h"
#include "core/Unit2.h"

struct PolygonChartPoints {
  PointList PolygonPoints;    // six points
  PointList HistogramPoints;  // six points and the closing point (520, d6)
};

// smallest: the first element of SortedGrid; table: the grouping as it stands.
PolygonChartPoints BuildPolygonPoints(std::int32_t smallest, const Unit2::IntervalTableT& table);
