// A signed 64-bit integer as decimal text: "-" and the digits of its
// magnitude; no blanks, no "+", no grouping. The same form as FormatInt, for
// the values that can leave the 32-bit range (interval bounds, the range).
#pragma once

#include <cstdint>
#include <string>

namespace Unit2 {

std::string FormatInt64(std::int64_t value);

}  // namespace Unit2
