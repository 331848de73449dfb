// The corrected variance of samples whose squares do not fit 32 bits, in
// exact integer arithmetic. The extended-precision one-pass formula cancels
// there: for 99 values 1000000000 and one 1000000100 it gives 123.1 instead
// of 100.
#pragma once

#include <cstdint>

#include "core/Unit2.h"

namespace Unit2 {

// The largest magnitude whose square is a signed 32-bit integer:
// 46340² = 2147395600 <= 2^31 - 1 < 46341² = 2147488281. Within it the
// one-pass formula is exact enough; beyond it, ExactVariance is used.
inline constexpr std::int32_t LargestExactSquareRoot = 46340;

// True when some value of the grid lies beyond ±LargestExactSquareRoot.
bool HasValueBeyondExactSquares(const Grid& grid);

// The sum of the squared deviations from the mean divided by 99, correctly
// rounded to a double (to nearest, ties to even).
double ExactVariance(const Grid& grid);

}  // namespace Unit2
