/*
 * Adds up a sample and its squares in integers, derives the squared sum and the scaled deviations
 * from those two totals, and writes 128-bit results as decimal text.
 */
#include "core/ExactSums.h"

namespace Unit2 {

namespace {

constexpr unsigned DecimalBase = 10;
constexpr unsigned HundredthsPerUnit = 100;
constexpr int UInt128DecimalDigits = 39;  // 2^128 < 10^39

UInt128 Magnitude(std::int64_t value) {
  // In unsigned arithmetic: negating the most negative value would overflow.
  const auto bits = static_cast<std::uint64_t>(value);
  // The subtraction wraps modulo 2^64, so -5 gives 5 and -2^63 gives 2^63.
  return value < 0 ? UInt128{0 - bits} : UInt128{bits};
}

char Digit(UInt128 value) { return static_cast<char>('0' + static_cast<int>(value % DecimalBase)); }

}  // namespace

ExactSums SumSample(const Grid& grid) {
  ExactSums sums;
  for (const GridRow& row : grid)
    for (const std::int32_t x : row) {
      sums.Values += x;
      const UInt128 magnitude = Magnitude(x);
      sums.Squares += magnitude * magnitude;
    }
  return sums;
}

UInt128 SquaredSum(const ExactSums& sums) {
  const UInt128 magnitude = Magnitude(sums.Values);
  return magnitude * magnitude;
}

// For 99 zeros and one 10 this is 100 · 100 − 10² = 9900.
UInt128 ScaledSquaredDeviations(const ExactSums& sums) { return UInt128{SampleSize} * sums.Squares - SquaredSum(sums); }

int CountTotal(const TIntervalTable& table) {
  int total = 0;
  for (const double count : table.Counts) total += static_cast<int>(count);
  return total;
}

std::string FormatUInt128(UInt128 value) {
  char digits[UInt128DecimalDigits];
  int count = 0;
  // Digits come out lowest first and are appended in reverse below; testing after the first pass
  // makes 0 give "0".
  do {
    digits[count++] = Digit(value);
    value /= DecimalBase;
  } while (value != 0);
  std::string text;
  text.reserve(static_cast<std::size_t>(count));
  while (count > 0) text += digits[--count];
  return text;
}

std::string FormatHundredths(UInt128 hundredths) {
  const UInt128 fraction = hundredths % HundredthsPerUnit;
  // Digit keeps only the last decimal digit: 2507 leaves fraction 7, whose tens digit 0 is still
  // written, giving "25.07".
  return FormatUInt128(hundredths / HundredthsPerUnit) + '.' + Digit(fraction / DecimalBase) + Digit(fraction);
}

}  // namespace Unit2
