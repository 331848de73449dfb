// Mean, corrected variance and standard deviation of the 100 sample values.
#pragma once

#include "core/Unit2.h"

namespace Unit2 {

struct Moments {
  double Mean = 0;
  double Variance = 0;  // (mean of squares - Mean^2) * 100/99
  double StdDev = 0;    // square root of Variance
};

// Pure: reads the grid, whatever order it is in.
Moments ComputeMoments(const Grid& grid);

}  // namespace Unit2
