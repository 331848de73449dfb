// A signed integer as decimal text: "-" and the digits of its magnitude; no
// blanks, no "+", no grouping. One routine for every width: a 32-bit sample
// value and the 64-bit values that can leave that range (interval bounds,
// the range, exact sums) are written alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Unit2 {

// The longest text: "-9223372036854775808".
inline constexpr std::size_t MaxIntTextLength = 20;

std::string FormatInt(std::int64_t value);

// The same text written to `out`, which has room for MaxIntTextLength
// characters; returns how many it wrote. For callers that put many numbers
// into one buffer.
std::size_t FormatIntInto(std::int64_t value, char* out);

}  // namespace Unit2
