// Rounding a quantity known exactly, half away from zero, as a student
// rounds it on paper: a tie is a tie, whatever binary would hold.
#pragma once

#include <cstdint>
#include <string>

#include "core/UInt128.h"

namespace Unit2 {

// The fraction Numerator / Denominator, or its square root; every answer
// of the exercise is one (a count over 100 or 40, Σx over 100, n Σx² − (Σx)²
// over n (n − 1), or the root of that).
struct ExactQuantity {
  bool Negative = false;
  UInt128 Numerator = 0;  // below 2^80, so that 10^6 times it fits
  std::uint64_t Denominator = 1;
  bool SquareRoot = false;
};

// The largest number of decimals ExactRoundedText takes.
inline constexpr int MostExactDecimals = 3;

// `quantity` rounded half away from zero to `decimals` places (0 to
// MostExactDecimals), written as RoundedText writes: no leading zeros but
// one, "." and exactly `decimals` digits, no sign on a zero.
std::string ExactRoundedText(const ExactQuantity& quantity, int decimals);

}  // namespace Unit2
