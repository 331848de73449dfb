#include "core/GeneratedSample.h"

#include <algorithm>

#include "core/FormatInt.h"
#include "core/SampleRandom.h"

namespace Unit2 {

namespace {

// A standard normal deviate, approximately, scaled by Unit: the sum of
// twelve uniform draws on [0, Unit) less 6 Unit. Each draw has variance
// Unit^2 / 12, so the sum has variance Unit^2: mean 0, standard deviation
// Unit, bell-shaped (Irwin-Hall), and bounded by +-6 Unit.
constexpr int UniformTerms = 12;
constexpr int UnitBits = 16;
constexpr std::int64_t Unit = std::int64_t{1} << UnitBits;

std::int64_t ScaledNormal(SampleRandom& random) {
  std::int64_t sum = 0;
  for (int i = 0; i < UniformTerms; ++i) sum += static_cast<std::int64_t>(random.Next() >> (64 - UnitBits));
  return sum - UniformTerms / 2 * Unit;
}

// numerator / denominator rounded half away from zero, denominator > 0.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t magnitude = (numerator < 0 ? -numerator : numerator) + denominator / 2;
  return numerator < 0 ? -(magnitude / denominator) : magnitude / denominator;
}

constexpr std::int64_t TenthsPerUnitOfValue = 10;

std::int32_t InRange(SampleRandom& random, std::int32_t lowest, std::int32_t highest) {
  return lowest + static_cast<std::int32_t>(random.Below(static_cast<std::uint64_t>(highest - lowest + 1)));
}

}  // namespace

// Attempts are further streams of the same student: stream = the student's
// number, then attempt times a stride no class reaches.
GeneratedValues GenerateSample(std::uint64_t seed, std::uint64_t student, std::uint64_t attempt) {
  constexpr std::uint64_t AttemptStride = std::uint64_t{1} << 32;
  SampleRandom random(seed, student + attempt * AttemptStride);
  const std::int32_t centre = InRange(random, LowestCentre, HighestCentre);
  const std::int32_t spreadTenths = InRange(random, LowestSpreadTenths, HighestSpreadTenths);
  GeneratedValues values{};
  for (std::int32_t& value : values) {
    // value = centre + spread * deviate, rounded; one outside the charts'
    // range is drawn again (the tails beyond it are cut off).
    for (;;) {
      const std::int64_t offset = RoundedQuotient(ScaledNormal(random) * spreadTenths, Unit * TenthsPerUnitOfValue);
      const std::int64_t candidate = centre + offset;
      if (candidate >= GeneratedLowest && candidate <= GeneratedHighest) {
        value = static_cast<std::int32_t>(candidate);
        break;
      }
    }
  }
  const std::int32_t smallest = *std::min_element(values.begin(), values.end());
  if (smallest > HighestSmallest) {
    const std::int32_t shift = smallest - InRange(random, GeneratedLowest, HighestSmallest);
    for (std::int32_t& value : values) value -= shift;
  }
  return values;
}

std::string GeneratedSampleText(const GeneratedValues& values) {
  std::string text = FormatInt(GeneratedHeadValue1) + ' ' + FormatInt(GeneratedHeadValue2) + '\n';
  for (int q = 0; q < SampleSize; ++q) {
    text += FormatInt(values[static_cast<std::size_t>(q)]);
    text += (q + 1) % GridColumns == 0 ? '\n' : ' ';
  }
  return text;
}

}  // namespace Unit2
