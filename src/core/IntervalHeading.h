// Interval k (1..6) as text, with its bounds a = m + 40 (k - 1) and
// b = m + 40 k, m the smallest sample value.
#pragma once

#include <cstdint>
#include <string>

namespace Unit2 {

// The tables' heading: "[a..b]".
std::string IntervalHeading(std::int32_t smallest, int k);

// The interval with its ends as the grouping counts them: the first holds
// both bounds, "[a; b]", every other one only its upper bound, "(a; b]".
std::string IntervalWithEnds(std::int32_t smallest, int k);

}  // namespace Unit2
