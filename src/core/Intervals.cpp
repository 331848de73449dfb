// BuildIntervals: one pass over the ascending sample with a moving upper bound.
#include <cstdint>

#include "core/Unit2.h"

namespace Unit2 {
namespace {

constexpr double SampleSizeDouble = SampleSize;
constexpr double IntervalWidthDouble = IntervalWidth;

// Entry k (1-based) of the three columns. n / 100.0 and n / 40.0 are the
// doubles nearest to the exact quotients: IEEE division is correctly
// rounded, and both operands are small integers held exactly, so this holds
// for every such quotient, not only for these counts.
void RecordInterval(TIntervalTable& table, int k, int n) {
  const double count = n;
  table.Counts[k - 1] = count;
  table.RelFreqs[k - 1] = count / SampleSizeDouble;
  table.Densities[k - 1] = count / IntervalWidthDouble;
}

}  // namespace

void BuildIntervals(SampleState& state) {
  TIntervalTable& table = state.IntervalTable;
  const Grid& sorted = state.SortedGrid;
  table = {};

  // 64-bit bounds: m + 240 (and the bound past the sixth interval) must not
  // wrap for any 32-bit smallest value.
  const std::int64_t smallest = sorted[0][0];
  std::int64_t bound = smallest + IntervalWidth;
  int k = 1;
  int n = 0;

  for (int q = 1; q <= SampleSize; ++q) {
    const std::int64_t v = At(sorted, q);
    while (k <= IntervalCount && v > bound) {
      RecordInterval(table, k, n);
      ++k;
      bound += IntervalWidth;
      n = 0;
    }
    // Past m + 240 the table has no interval: such values count nowhere.
    if (k > IntervalCount) return;
    ++n;
  }
  RecordInterval(table, k, n);
}

}  // namespace Unit2
