// The sums that the working of the moments and the checks of the tables
// write down, as exact integers: Σx, Σx², (Σx)², the sum of the squared
// deviations from the mean, and Σnj. Each is exact for every sample, so a
// reader can redo each step by hand.
#pragma once

#include <cstdint>
#include <string>

#include "core/UInt128.h"
#include "core/Unit2.h"

namespace Unit2 {

struct ExactSums {
  std::int64_t Values = 0;  // Σx: |Σx| <= 100 · 2^31 < 2^38
  UInt128 Squares = 0;      // Σx² <= 100 · 2^62 < 2^69
};

// Pure: reads the grid, whatever order it is in.
ExactSums SumSample(const Grid& grid);

// (Σx)², below 2^76.
UInt128 SquaredSum(const ExactSums& sums);

// n Σx² − (Σx)² = n · Σ(x − x̄)², below 2^76 + 2^69 < 2^78. With n = 100
// this is the sum of the squared deviations from the mean in hundredths,
// exactly. Never negative (Cauchy-Schwarz: (Σx)² <= n Σx²).
UInt128 ScaledSquaredDeviations(const ExactSums& sums);

// Σnj: the values that the six intervals hold. The counts are exact
// integers from 0 to 100, and so is their sum.
int CountTotal(const TIntervalTable& table);

// Decimal text in the form of FormatInt: the digits, no blanks, no grouping.
std::string FormatUInt128(UInt128 value);
// A number of hundredths as decimal text with exactly two decimals:
// 25710139 gives "257101.39", 5 gives "0.05", 0 gives "0.00".
std::string FormatHundredths(UInt128 hundredths);

}  // namespace Unit2
