#include "core/ExactRounding.h"

#include <stdexcept>

#include "core/ExactSums.h"

namespace Unit2 {

namespace {

constexpr UInt128 Ten = 10;

UInt128 PowerOfTen(int exponent) {
  UInt128 power = 1;
  for (int i = 0; i < exponent; ++i) power *= Ten;
  return power;
}

// The largest r with r² <= value, bit by bit: exact, with no float.
UInt128 IntegerSquareRoot(UInt128 value) {
  UInt128 root = 0;
  UInt128 bit = UInt128{1} << 126;  // the highest power of four
  while (bit > value) bit >>= 2;
  while (bit != 0) {
    if (value >= root + bit) {
      value -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return root;
}

// The quantity times 10^decimals, rounded half away from zero.
UInt128 ScaledAndRounded(const ExactQuantity& q, int decimals) {
  const UInt128 denominator = q.Denominator;
  if (!q.SquareRoot) {
    // k = round(N 10^d / D): up when the remainder is at least half of D.
    const UInt128 scaled = q.Numerator * PowerOfTen(decimals);
    const UInt128 whole = scaled / denominator;
    return 2 * (scaled % denominator) >= denominator ? whole + 1 : whole;
  }
  // √(N / D) 10^d = √(M / D) with M = N 10^(2d); its floor k is the root of
  // ⌊M / D⌋, and it rounds up when (k + ½)² <= M / D, (2k + 1)² D <= 4M.
  const UInt128 scaled = q.Numerator * PowerOfTen(2 * decimals);
  const UInt128 whole = IntegerSquareRoot(scaled / denominator);
  const UInt128 odd = 2 * whole + 1;
  return odd * odd * denominator <= 4 * scaled ? whole + 1 : whole;
}

}  // namespace

std::string ExactRoundedText(const ExactQuantity& quantity, int decimals) {
  if (decimals < 0 || decimals > MostExactDecimals || quantity.Denominator == 0)
    throw std::invalid_argument("ExactRoundedText: decimals or denominator out of range");
  const UInt128 rounded = ScaledAndRounded(quantity, decimals);
  std::string digits = FormatUInt128(rounded);
  if (digits.size() <= static_cast<std::size_t>(decimals))
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) text += '.' + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  return quantity.Negative && rounded != 0 ? '-' + text : text;
}

}  // namespace Unit2
