/*
 * Spot-checks that head value, sorted grid and interval counts start at zero.
 */
#include <gtest/gtest.h>

#include "Unit2.h"

TEST(SampleState, IsZeroAtStart) {
  EXPECT_EQ(Unit2::HeadValue1, 0);
  EXPECT_EQ(Unit2::At(Unit2::SortedGrid, 100), 0);
  EXPECT_EQ(Unit2::IntervalTable.Counts[5], 0.0);
}
