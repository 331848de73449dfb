// A floating-point value as fixed-point text: an optional "-", the integer
// digits, and "." with exactly `decimals` digits when decimals > 0; blanks in
// front up to `width`. The point is "." in every locale.
//
// The rounding is two-stage: the value is first taken to 17 decimal places
// of its scaled significand, and that decimal string is then rounded half
// away from zero at the last place shown.
#pragma once

#include <string>

namespace Unit2 {

std::string FormatFixed(double value, int width, int decimals);

}  // namespace Unit2
