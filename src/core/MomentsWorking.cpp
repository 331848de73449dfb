#include "core/MomentsWorking.h"

#include "core/ExactSums.h"
#include "core/FormatInt.h"

namespace Unit2 {

// With n = 100 every quotient by n is a whole number of hundredths: (Σx)² / n
// is (Σx)² hundredths, and Σ(x − x̄)² = (n Σx² − (Σx)²) / n is
// n Σx² − (Σx)² hundredths.
static_assert(SampleSize == 100, "the quotients by n are written in hundredths");

MomentsWorking WorkMoments(const Grid& grid) {
  const ExactSums sums = SumSample(grid);
  MomentsWorking working;
  working.SampleSize = FormatInt(SampleSize);
  working.Divisor = FormatInt(SampleSize - 1);
  working.SumOfValues = FormatInt(sums.Values);
  working.SumOfSquares = FormatUInt128(sums.Squares);
  working.SquaredSum = FormatUInt128(SquaredSum(sums));
  working.SquaredSumOverN = FormatHundredths(SquaredSum(sums));
  working.SquaredDeviations = FormatHundredths(ScaledSquaredDeviations(sums));
  return working;
}

}  // namespace Unit2
