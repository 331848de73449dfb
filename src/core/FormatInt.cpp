#include "core/FormatInt.h"

#include <array>

namespace Unit2 {

namespace {

constexpr std::uint64_t DecimalBase = 10;
constexpr std::uint64_t PairBase = DecimalBase * DecimalBase;
constexpr std::size_t MostDigits = 20;  // 2^64 - 1 has twenty

// "00", "01", ... "99": two digits a division.
constexpr std::array<char, 2 * PairBase> DigitPairs = [] {
  std::array<char, 2 * PairBase> pairs{};
  for (std::size_t n = 0; n < PairBase; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / DecimalBase);
    pairs[2 * n + 1] = static_cast<char>('0' + n % DecimalBase);
  }
  return pairs;
}();

std::size_t DigitCount(std::uint64_t magnitude) {
  std::size_t count = 1;
  for (std::uint64_t power = DecimalBase; count < MostDigits && magnitude >= power; power *= DecimalBase) ++count;
  return count;
}

}  // namespace

std::size_t FormatIntInto(std::int64_t value, char* out) {
  // The magnitude in unsigned arithmetic: negating the most negative value
  // in signed arithmetic would overflow.
  std::uint64_t magnitude = static_cast<std::uint64_t>(value);
  if (value < 0) magnitude = 0 - magnitude;

  // Written from the last digit back, where the count puts it.
  const std::size_t length = (value < 0 ? 1 : 0) + DigitCount(magnitude);
  char* digit = out + length;
  while (magnitude >= PairBase) {
    const std::size_t pair = 2 * static_cast<std::size_t>(magnitude % PairBase);
    magnitude /= PairBase;
    *--digit = DigitPairs[pair + 1];
    *--digit = DigitPairs[pair];
  }
  if (magnitude >= DecimalBase) {
    const std::size_t pair = 2 * static_cast<std::size_t>(magnitude);
    *--digit = DigitPairs[pair + 1];
    *--digit = DigitPairs[pair];
  } else {
    *--digit = static_cast<char>('0' + magnitude);
  }
  if (value < 0) out[0] = '-';
  return length;
}

std::string FormatInt(std::int64_t value) {
  char text[MaxIntTextLength];
  return std::string(text, FormatIntInto(value, text));
}

}  // namespace Unit2
