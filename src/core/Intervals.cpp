// BuildIntervals: one pass over the ascending sample with a moving upper bound.
#include <cstdint>

#include "core/Unit2.h"

namespace Unit2 {
namespace {

constexpr double SampleSizeDouble = SampleSize;
constexpr double IntervalWidthDouble = IntervalWidth;

// Entry k (1-based) of the three columns. n / 100.0 and n / 40.0 in doubles
// are the doubles nearest to the exact quotients for every count 0..100.
void RecordInterval(int k, int n) {
  const double count = n;
  IntervalTable.Counts[k - 1] = count;
  IntervalTable.RelFreqs[k - 1] = count / SampleSizeDouble;
  IntervalTable.Densities[k - 1] = count / IntervalWidthDouble;
}

}  // namespace

void BuildIntervals() {
  IntervalTable = {};

  // 64-bit bounds: m + 240 (and the bound past the sixth interval) must not
  // wrap for any 32-bit smallest value.
  const std::int64_t smallest = SortedGrid[0][0];
  std::int64_t bound = smallest + IntervalWidth;
  int k = 1;
  int n = 0;

  for (int q = 1; q <= SampleSize; ++q) {
    const std::int64_t v = At(SortedGrid, q);
    while (k <= IntervalCount && v > bound) {
      RecordInterval(k, n);
      ++k;
      bound += IntervalWidth;
      n = 0;
    }
    // Past m + 240 the table has no interval: such values count nowhere.
    if (k > IntervalCount) return;
    ++n;
  }
  RecordInterval(k, n);
}

}  // namespace Unit2
