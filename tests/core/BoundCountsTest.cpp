#include <climits>
#include <gtest/gtest.h>
#include <vector>

#include "core/BoundCounts.h"
#include "core/Unit2.h"

namespace {

// The grid of a sorted sample given as (value, how many) runs.
Unit2::Grid Sorted(const std::vector<std::pair<std::int32_t, int>>& runs) {
  Unit2::Grid grid{};
  int q = 1;
  for (const auto& [value, count] : runs) {
    for (int i = 0; i < count; ++i) Unit2::At(grid, q++) = value;
  }
  return grid;
}

TEST(BoundCountsTest, ValuesAtOrBelowEachBound) {
  const struct {
    const char* what;
    std::vector<std::pair<std::int32_t, int>> runs;
    Unit2::BoundCountList counts;
  } cases[] = {
      // A value on a bound counts there (the intervals are closed on the right).
      {"repeats and bounds",
       {{280, 8}, {320, 12}, {330, 8}, {370, 30}, {410, 24}, {450, 15}, {490, 3}},
       {8, 20, 28, 58, 82, 97, 100}},
      {"all equal", {{400, 100}}, {100, 100, 100, 100, 100, 100, 100}},
      {"a value beyond the last bound", {{0, 99}, {241, 1}}, {99, 99, 99, 99, 99, 99, 99}},
      {"negative values", {{-50, 50}, {-10, 50}}, {50, 100, 100, 100, 100, 100, 100}},
      {"near the top of the range", {{INT_MAX - 1, 99}, {INT_MAX, 1}}, {99, 100, 100, 100, 100, 100, 100}},
  };
  for (const auto& c : cases) EXPECT_EQ(Unit2::CountsUpToBounds(Sorted(c.runs)), c.counts) << c.what;
}

}  // namespace
