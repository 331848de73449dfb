// An ordered sequence of chart points; a window appends them to a series
// in list order.
#pragma once

#include <vector>

namespace Unit2 {

struct Point {
  double x;
  double y;
  friend bool operator==(const Point&, const Point&) = default;
};

using PointList = std::vector<Point>;

}  // namespace Unit2
