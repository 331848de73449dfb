#include "core/BoundCounts.h"

#include <algorithm>

namespace Unit2 {

BoundCountList CountsUpToBounds(const Grid& sorted) {
  // The grid in reading order is one ascending run of SampleSize values.
  const std::int32_t* first = sorted[0].data();
  const std::int32_t* last = first + SampleSize;
  BoundCountList counts{};
  for (int k = 0; k <= IntervalCount; ++k) {
    // 64-bit bound: m + 240 must not wrap for any 32-bit smallest value.
    const std::int64_t bound = std::int64_t{sorted[0][0]} + std::int64_t{IntervalWidth} * k;
    const auto* past = std::upper_bound(first, last, bound, [](std::int64_t b, std::int32_t v) { return b < v; });
    counts[k] = static_cast<int>(past - first);
  }
  return counts;
}

}  // namespace Unit2
