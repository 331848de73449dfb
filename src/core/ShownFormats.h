// How the program shows each number: FormatFixed's width and decimals. The
// windows, the answer checks, the bench and the fuzzer all take them from
// here, so that each formats what the windows show.
#pragma once

#include <string>

#include "core/FormatFixed.h"

namespace Unit2 {

struct ShownFormat {
  int width;
  int decimals;
};

// A number's text as the windows show it.
inline std::string FormatShown(double value, ShownFormat format) {
  return FormatFixed(value, format.width, format.decimals);
}

inline constexpr ShownFormat CountFormat{0, 0};    // nj
inline constexpr ShownFormat RelFreqFormat{1, 2};  // p*j
inline constexpr ShownFormat DensityFormat{1, 3};  // f*(xi)
// Width 3 never pads these: every text has a digit, the point and the decimals.
inline constexpr ShownFormat MeanFormat{3, 3};
inline constexpr ShownFormat SpreadFormat{3, 4};  // variance and standard deviation

}  // namespace Unit2
