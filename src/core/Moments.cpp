#include "core/Moments.h"

#include <cstdint>

#include "core/ExactVariance.h"
#include "core/Extended.h"

namespace Unit2 {

namespace {

constexpr Extended ExtendedSampleSize{SampleSize};

// The extended value nearest to 100/99 (1.01010101010101010100134...), a
// constant rather than a quotient of the sample size: 0x8.14afd6a052bf5a8p-3.
constexpr Extended CorrectionFactor = Extended::FromParts(false, 0x814afd6a052bf5a8, 0);
static_assert(CorrectionFactor == Extended(100) / Extended(99), "the correction factor is the extended 100/99");

// Each partial sum is formed in extended and stored as a double.
double AddRounded(double sum, Extended term) { return static_cast<double>(Extended(sum) + term); }

}  // namespace

Moments ComputeMoments(const Grid& grid) {
  // Both sums in one loop, each in its own order: the two chains of
  // additions do not wait on each other, so the processor runs them side
  // by side. Squares as exact 64-bit products: a 32-bit product wraps
  // beyond 46340. The sum of squares is not used where ExactVariance
  // takes over.
  double sum = 0;
  double sumOfSquares = 0;
  for (const auto& row : grid)
    for (const std::int32_t x : row) {
      sum = AddRounded(sum, Extended(x));
      sumOfSquares = AddRounded(sumOfSquares, Extended(std::int64_t{x} * x));
    }

  Moments result;
  result.Mean = static_cast<double>(Extended(sum) / ExtendedSampleSize);

  if (HasValueBeyondExactSquares(grid)) {
    result.Variance = ExactVariance(grid);
  } else {
    // Never negative: with all values equal every step is exact and the
    // spread is 0; otherwise its exact value is at least 0.0099 (99 equal
    // values and one 1 away), and its rounding error, mostly that of Mean²
    // with Mean rounded to 53 bits, is at most about 2^-52 · 46340² < 5e-7.
    const Extended meanSquared = Extended(result.Mean) * Extended(result.Mean);
    const Extended meanOfSquares = Extended(sumOfSquares) / ExtendedSampleSize;
    const Extended spread = meanOfSquares - meanSquared;
    result.Variance = static_cast<double>(spread * CorrectionFactor);
  }
  result.StdDev = static_cast<double>(Sqrt(Extended(result.Variance)));
  return result;
}

}  // namespace Unit2
