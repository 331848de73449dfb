#include "core/ExactVariance.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/ExactSums.h"
#include "core/UInt128.h"

namespace Unit2 {

namespace {

// n (n - 1): the sum of squared deviations is N / n with
// N = n Σx² - (Σx)², and the variance is that over n - 1.
constexpr std::uint64_t Divisor = SampleSize * (SampleSize - 1);  // 9900
constexpr int DoubleSignificandBits = 53;
// The quotient is formed with at least this many bits (ending above the
// significand by a guard bit and more), and a sticky remainder.
constexpr int QuotientBits = 64;
constexpr int UInt128Bits = 128;
constexpr int DivisorBits = std::bit_width(Divisor);  // 14

int BitWidth(UInt128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
}

// numerator / Divisor, correctly rounded to a double, for a numerator below
// 2^(QuotientBits + DivisorBits). The numerator is shifted left by `scale`
// to QuotientBits + DivisorBits bits, so that the integer quotient q has 64
// or 65; q, with the remainder as a sticky bit, is then rounded to 53 bits.
double DivideRounded(UInt128 numerator) {
  static_assert(QuotientBits + DivisorBits <= UInt128Bits);
  if (numerator == 0) return 0;
  const int scale = QuotientBits + DivisorBits - BitWidth(numerator);
  const UInt128 shifted = numerator << scale;
  const UInt128 quotient = shifted / Divisor;
  const bool sticky = shifted % Divisor != 0;

  const int dropped = BitWidth(quotient) - DoubleSignificandBits;  // 11 or 12
  UInt128 significand = quotient >> dropped;
  const UInt128 rest = quotient & ((UInt128{1} << dropped) - 1);
  const UInt128 half = UInt128{1} << (dropped - 1);
  if (rest > half || (rest == half && (sticky || (significand & 1) != 0))) ++significand;
  // A carry to 2^53 is still exact as a double.
  return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(significand)), dropped - scale);
}

}  // namespace

bool HasValueBeyondExactSquares(const Grid& grid) {
  for (const auto& row : grid)
    for (const std::int32_t x : row)
      if (x < -LargestExactSquareRoot || x > LargestExactSquareRoot) return true;
  return false;
}

// The numerator N = n Σx² - (Σx)² is exact in 128 bits (ExactSums) and
// below the 2^78 that DivideRounded takes.
double ExactVariance(const Grid& grid) { return DivideRounded(ScaledSquaredDeviations(SumSample(grid))); }

}  // namespace Unit2
