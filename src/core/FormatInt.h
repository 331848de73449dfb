// A signed integer as decimal text: "-" and the digits of its magnitude; no
// blanks, no "+", no grouping. One routine for every width: a 32-bit sample
// value and the 64-bit values that can leave that range (interval bounds,
// the range, exact sums) are written alike.
#pragma once

#include <cstdint>
#include <string>

namespace Unit2 {

std::string FormatInt(std::int64_t value);

}  // namespace Unit2
