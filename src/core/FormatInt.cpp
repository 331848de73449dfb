#include "core/FormatInt.h"

namespace Unit2 {

std::string FormatInt(std::int64_t value) {
  // The magnitude in unsigned arithmetic: negating the most negative value
  // in signed arithmetic would overflow.
  std::uint64_t magnitude = static_cast<std::uint64_t>(value);
  if (value < 0) magnitude = 0 - magnitude;

  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);

  std::string text;
  text.reserve(static_cast<std::size_t>(count) + 1);
  if (value < 0) text += '-';
  while (count > 0) text += digits[--count];
  return text;
}

}  // namespace Unit2
