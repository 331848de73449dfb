#include "core/FormatInt.h"

namespace Unit2 {

std::size_t FormatIntInto(std::int64_t value, char* out) {
  // The magnitude in unsigned arithmetic: negating the most negative value
  // in signed arithmetic would overflow.
  std::uint64_t magnitude = static_cast<std::uint64_t>(value);
  if (value < 0) magnitude = 0 - magnitude;

  char digits[MaxIntTextLength];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);

  std::size_t length = 0;
  if (value < 0) out[length++] = '-';
  while (count > 0) out[length++] = digits[--count];
  return length;
}

std::string FormatInt(std::int64_t value) {
  char text[MaxIntTextLength];
  return std::string(text, FormatIntInto(value, text));
}

}  // namespace Unit2
