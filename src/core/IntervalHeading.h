// The heading of interval k (1..6) in the tables: "[a..b]" with its bounds
// a = m + 40 (k - 1) and b = m + 40 k, m the smallest sample value.
#pragma once

#include <cstdint>
#include <string>

namespace Unit2 {

std::string IntervalHeading(std::int32_t smallest, int k);

}  // namespace Unit2
