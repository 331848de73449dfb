// A signed 32-bit integer as decimal text: "-" and the digits of its
// magnitude; no blanks, no "+", no grouping.
#pragma once

#include <cstdint>
#include <string>

namespace Unit2 {

std::string FormatInt(std::int32_t value);

}  // namespace Unit2
