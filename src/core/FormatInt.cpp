#include "FormatInt.h"

#include <array>

namespace {

// "-2147483648" is the longest text: a sign and ten digits.
constexpr std::size_t MaxIntTextLength = 11;
constexpr std::uint32_t DecimalBase = 10;

}  // namespace

std::string FormatInt(std::int32_t value) {
  // The magnitude in unsigned arithmetic, so that -2147483648 has one too.
  const std::uint32_t magnitude =
      value < 0 ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);

  std::array<char, MaxIntTextLength> text{};
  std::size_t start = text.size();
  std::uint32_t rest = magnitude;
  do {
    text[--start] = static_cast<char>('0' + rest % DecimalBase);
    rest /= DecimalBase;
  } while (rest != 0);
  if (value < 0) text[--start] = '-';

  return {text.data() + start, text.size() - start};
}
