// How many values of the sorted sample lie at or below each bound of the
// six intervals: the empirical distribution function at the bounds, as
// counts. With the intervals closed on the right, the count at bound k is
// the sum of the first k interval counts (for the values that the six
// intervals hold).
#pragma once

#include <array>
#include <cstdint>

#include "core/Unit2.h"

namespace Unit2 {

// Entry k (0..6): the values v with v <= m + 40 k, m the smallest value;
// entry 0 counts the values equal to m.
using BoundCountList = std::array<int, IntervalCount + 1>;

BoundCountList CountsUpToBounds(const Grid& sorted);

}  // namespace Unit2
