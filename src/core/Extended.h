// The statistics fix where every result is rounded: intermediate steps run in
// the 80-bit extended format (64-bit significand), results are stored as
// doubles. `long double` is that format only on some targets; elsewhere the
// moments and the fixed-point text would differ in their last digits, so the
// build stops instead.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "descstat needs `long double` to be the 80-bit extended format with a 64-bit "
              "significand (x86/x86-64 with the x87 long double); this compiler's long double "
              "has a different significand, so the statistics would not be bit-exact");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "descstat needs `long double` to have the 15-bit exponent of the 80-bit extended format");
