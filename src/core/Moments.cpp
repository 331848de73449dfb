#include "core/Moments.h"

#include <cstdint>

#include "core/Extended.h"

namespace {

constexpr Extended SampleSize{Unit2::SampleSize};
constexpr Extended Zero{0};

// The extended value nearest to 100/99 (1.01010101010101010100134...), a
// constant rather than a quotient of the sample size: 0x8.14afd6a052bf5a8p-3.
constexpr Extended CorrectionFactor = Extended::FromParts(false, 0x814afd6a052bf5a8, 0);
static_assert(CorrectionFactor == Extended(100) / Extended(99), "the correction factor is the extended 100/99");

// Each partial sum is formed in extended and stored as a double.
double AddRounded(double sum, Extended term) { return static_cast<double>(Extended(sum) + term); }

}  // namespace

Moments ComputeMoments(const Unit2::Grid& grid) {
  double sum = 0;
  for (const auto& row : grid)
    for (const std::int32_t x : row) sum = AddRounded(sum, Extended(x));

  Moments result;
  result.Mean = static_cast<double>(Extended(sum) / SampleSize);

  // Squares as exact 64-bit products: a 32-bit product wraps beyond 46340.
  double sumOfSquares = 0;
  for (const auto& row : grid)
    for (const std::int32_t x : row) {
      const std::int64_t square = std::int64_t{x} * x;
      sumOfSquares = AddRounded(sumOfSquares, Extended(square));
    }

  const Extended meanSquared = Extended(result.Mean) * Extended(result.Mean);
  const Extended meanOfSquares = Extended(sumOfSquares) / SampleSize;
  const Extended spread = meanOfSquares - meanSquared;
  // Only rounding noise makes the spread negative, and only for values
  // beyond 46340: the variance is then 0, never the root of a negative.
  if (spread < Zero) return result;

  result.Variance = static_cast<double>(spread * CorrectionFactor);
  result.StdDev = static_cast<double>(Sqrt(Extended(result.Variance)));
  return result;
}
