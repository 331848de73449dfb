// The working of the moments as a student writes it down: the exact sums
// from which the mean and the corrected variance follow, as texts, so that
// each step can be checked by hand:
//   x̄  = Σx / n
//   Σ(x − x̄)² = Σx² − (Σx)² / n
//   s² = Σ(x − x̄)² / (n − 1)
//   s  = √s²
// Every number here is exact; the rounded results are the moments window's
// own texts.
#pragma once

#include <string>

#include "core/Unit2.h"

namespace Unit2 {

struct MomentsWorking {
  std::string SampleSize;         // n: "100"
  std::string Divisor;            // n − 1: "99"
  std::string SumOfValues;        // Σx
  std::string SumOfSquares;       // Σx²
  std::string SquaredSum;         // (Σx)²
  std::string SquaredSumOverN;    // (Σx)² / n, two decimals, exact
  std::string SquaredDeviations;  // Σ(x − x̄)², two decimals, exact
};

// Pure: reads the grid, whatever order it is in.
MomentsWorking WorkMoments(const Grid& grid);

}  // namespace Unit2
