#include "core/FormatFixed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/Extended.h"

namespace Unit2 {

namespace {

// 19728 / 65536 is a little below log10 2, so 10^j never exceeds the value
// that it divides: the scaled magnitude stays at least 1.
constexpr int Log10Of2Numerator = 19728;
constexpr int Log10Of2Shift = 16;  // 65536 = 2^16

// Extended powers of ten for the scaling. Up to 10^27 they are exact
// (10^27 = 5^27 * 2^27 and 5^27 < 2^64); above, each is the extended value
// nearest to the power. Values below 2^120 need at most 10^35.
constexpr int LargestPower = 35;
constexpr int LargestInt64Power = 18;  // 10^18 < 2^63

constexpr std::int64_t IntegerPowerOfTen(int j) {
  std::int64_t power = 1;
  for (int i = 0; i < j; ++i) power *= 10;
  return power;
}

// 10^j from exact int64 factors: one factor up to 10^18, else the product
// of 10^18 and 10^(j - 18), rounded once and so the nearest to 10^j.
constexpr Extended PowerOfTen(int j) {
  if (j <= LargestInt64Power) return Extended(IntegerPowerOfTen(j));
  return Extended(IntegerPowerOfTen(LargestInt64Power)) * Extended(IntegerPowerOfTen(j - LargestInt64Power));
}

template <std::size_t... J>
constexpr std::array<Extended, sizeof...(J)> PowersOfTenUpTo(std::index_sequence<J...>) {
  return {PowerOfTen(static_cast<int>(J))...};
}
constexpr auto PowersOfTen = PowersOfTenUpTo(std::make_index_sequence<LargestPower + 1>());

constexpr Extended ScaledFrom{10};                             // values from 10 on are scaled below 16
constexpr Extended StageOneScale = PowerOfTen(17);             // 17 decimal places
constexpr std::uint64_t StageOneLimit = 1000000000000000000u;  // 10^18
constexpr int StageOneDigits = 18;

struct Scaled {
  Extended significand;  // below 16; at least 1 when the value was at least 10
  int exponent;          // the value is significand * 10^exponent
};

Scaled ScaleBelowSixteen(Extended magnitude) {
  Scaled scaled{magnitude, 0};
  if (magnitude < ScaledFrom) return scaled;
  for (;;) {
    const int binaryExponent = BinaryExponent(scaled.significand);
    int j = (binaryExponent * Log10Of2Numerator) >> Log10Of2Shift;
    if (j == 0) return scaled;
    // Only values far beyond what the program formats ask for more.
    if (j > LargestPower) j = LargestPower;
    scaled.significand = scaled.significand / PowersOfTen[static_cast<std::size_t>(j)];
    scaled.exponent += j;
  }
}

// The digits of stage one: a carried "1" and eighteen more at most, and
// zeros after them as far as the value has integer digits.
constexpr std::size_t MostStageOneDigits = 1 + StageOneDigits;

struct DigitString {
  std::array<char, MostStageOneDigits> digits;  // integer digits, then decimals; zeros after `count`
  std::size_t count;                            // how many of `digits` are written
  int integerDigits;                            // how many of the leading digits are integer digits
};

constexpr std::size_t HalfDigits = StageOneDigits / 2;
constexpr std::uint64_t HalfScale = 1000000000;  // 10^9: below it, nine digits
static_assert(HalfDigits * 2 == StageOneDigits);

// The nine decimal digits of `n` < 10^9, leading zeros included.
void WriteNineDigits(std::uint32_t n, char* out) {
  for (std::size_t i = HalfDigits; i-- > 0; n /= 10) out[i] = static_cast<char>('0' + n % 10);
}

// Stage one: the scaled significand to 17 decimal places, as the digit
// string of the whole value. Held in place, not in a string: a formatted
// number allocated twice for it.
DigitString StageOne(const Scaled& scaled) {
  // Rounded to extended by the product, then to an integer, ties to even.
  const Extended product = scaled.significand * StageOneScale;
  std::uint64_t n = RoundToInteger(product);

  DigitString result{{}, 0, scaled.exponent + 1};
  if (n >= StageOneLimit) {
    n -= StageOneLimit;
    result.digits[result.count++] = '1';
    ++result.integerDigits;
  }
  // Two halves of nine digits, each in 32 bits: two short chains of
  // divisions side by side instead of one of eighteen.
  char* const out = result.digits.data() + result.count;
  WriteNineDigits(static_cast<std::uint32_t>(n / HalfScale), out);
  WriteNineDigits(static_cast<std::uint32_t>(n % HalfScale), out + HalfDigits);
  result.count += StageOneDigits;
  return result;
}

// Adds one at the last digit, carrying through nines; a carry out of the
// first digit prepends "1".
void IncrementDecimalString(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return std::signbit(value) ? "-Inf" : "Inf";
}

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace

std::string FormatFixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return PadLeft(NonFiniteText(value), width);
  if (decimals < 0) decimals = 0;

  const Extended magnitude(std::fabs(value));
  const DigitString stageOne = StageOne(ScaleBelowSixteen(magnitude));

  // Stage two: integer digits and the first `decimals` decimals, zeros past
  // the end of the string, rounded half up on the first dropped digit.
  const std::size_t kept = static_cast<std::size_t>(stageOne.integerDigits) + static_cast<std::size_t>(decimals);
  std::string digits(kept, '0');
  std::copy_n(stageOne.digits.begin(), std::min(kept, stageOne.count), digits.begin());
  if (kept < stageOne.count && stageOne.digits[kept] >= '5') IncrementDecimalString(digits);

  const std::size_t integerEnd = digits.size() - static_cast<std::size_t>(decimals);
  std::size_t firstShown = 0;
  while (firstShown + 1 < integerEnd && digits[firstShown] == '0') ++firstShown;

  // The text made at its full length and filled in place: blanks, the
  // sign, the integer digits, the point and the decimals.
  const bool negative = std::signbit(value);
  const std::size_t integers = integerEnd - firstShown;
  const std::size_t points = decimals > 0 ? 1 : 0;
  const std::size_t shown = (negative ? 1 : 0) + integers + points + static_cast<std::size_t>(decimals);
  const std::size_t blanks = static_cast<int>(shown) < width ? static_cast<std::size_t>(width) - shown : 0;
  std::string text(blanks + shown, ' ');
  char* out = text.data() + blanks;
  if (negative) *out++ = '-';
  out = std::copy_n(digits.data() + firstShown, integers, out);
  if (decimals > 0) {
    *out++ = '.';
    std::copy_n(digits.data() + integerEnd, static_cast<std::size_t>(decimals), out);
  }
  return text;
}

}  // namespace Unit2
