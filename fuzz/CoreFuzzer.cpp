// Fuzzes the whole core on each input: the read, the sort and "dann.rez",
// the grouping, the point lists, the moments, the texts and the answer
// checks, and checks what must hold between them. An input whose first
// byte is ValuesMode or SpreadMode is a sample in binary (so that nearly
// every input reaches the whole core); any other input is "dann.txt"
// itself, so that sample files are seeds as they are. A failed check, a
// crash or a sanitizer report is a failure.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "core/AnswerCheck.h"
#include "core/DistributionPoints.h"
#include "core/EInOutError.h"
#include "core/ExactVariance.h"
#include "core/FormatInt.h"
#include "core/IntervalHeading.h"
#include "core/Moments.h"
#include "core/PolygonAndHistogramPoints.h"
#include "core/SampleFileNames.h"
#include "core/ShownFormats.h"
#include "core/Unit2.h"
#include "fuzz/NewFile.h"
#include "fuzz/ProcessProbe.h"
#include "tests/support/ScratchFolder.h"

namespace {

__extension__ typedef unsigned __int128 Uint128;

// Binary samples: 4 bytes per value, little-endian; or a 4-byte base and
// one signed byte per value added to it, for the small spreads that the
// tables and charts are made for. Missing bytes read as 0.
constexpr std::uint8_t ValuesMode = 1;
constexpr std::uint8_t SpreadMode = 2;

constexpr std::int64_t TableSpan = std::int64_t{Unit2::IntervalWidth} * Unit2::IntervalCount;  // 240
constexpr std::uint64_t VarianceDivisor = Unit2::SampleSize * (Unit2::SampleSize - 1);         // 9900

// FormatFixed takes a value to 17 significant digits before it rounds at
// the last place shown: that first step may move it by this much, relative.
constexpr long double SeventeenDigits = 1e-16L;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "core fuzzer: %s\n", what.c_str());
  std::abort();
}

void Check(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

std::int32_t Int32At(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t pattern = 0;
  for (std::size_t i = 0; i < 4; ++i)
    if (at + i < bytes.size()) pattern |= std::uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<std::int32_t>(pattern);
}

std::string SampleText(std::span<const std::uint8_t> input) {
  const std::uint8_t mode = input.empty() ? 0 : input[0];
  if (mode != ValuesMode && mode != SpreadMode) return {input.begin(), input.end()};
  const std::span<const std::uint8_t> body = input.subspan(1);
  std::string text = "100 40\n";
  for (std::size_t n = 0; n < Unit2::SampleSize; ++n) {
    std::int64_t value;
    if (mode == ValuesMode) {
      value = Int32At(body, 4 * n);
    } else {
      const std::int32_t base = Int32At(body, 0);
      const auto offset = 4 + n < body.size() ? static_cast<std::int8_t>(body[4 + n]) : 0;
      value = std::clamp<std::int64_t>(std::int64_t{base} + offset, INT32_MIN, INT32_MAX);
    }
    text += std::to_string(value) + (n % 10 == 9 ? "\n" : " ");
  }
  return text;
}

std::string ReadFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::int32_t> Values(const Unit2::Grid& grid) {
  std::vector<std::int32_t> values;
  for (const auto& row : grid) values.insert(values.end(), row.begin(), row.end());
  return values;
}

// "dann.rez" as it must be, built here by other means than the core's.
std::string ExpectedRez(const std::vector<std::int32_t>& sorted) {
  std::string text;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    text += std::to_string(sorted[i]) + ' ';
    if (i % Unit2::GridColumns == Unit2::GridColumns - 1) text += "\r\n";
  }
  return text;
}

void CheckSort(Unit2::SampleState& state, const std::vector<std::int32_t>& raw) {
  std::vector<std::int32_t> expected = raw;
  std::sort(expected.begin(), expected.end());
  Check(Values(state.SortedGrid) == expected, "SortedGrid is not the raw grid in order");
  const std::string rez = ReadFile(Unit2::SortedFileName);
  Check(rez == ExpectedRez(expected), "dann.rez does not hold SortedGrid");

  // Read back as a sample of its own, "dann.rez" gives the grid again.
  WriteNewFile(Unit2::SampleFileName, "0 0 " + rez);
  Unit2::ReadSample(state);
  Check(Values(state.RawGrid) == expected, "dann.rez read back differs from SortedGrid");
}

void CheckIntervals(Unit2::SampleState& state, const std::vector<std::int32_t>& sorted) {
  Unit2::BuildIntervals(state);
  const std::int64_t last = std::int64_t{sorted.front()} + TableSpan;
  const auto inTable = std::count_if(sorted.begin(), sorted.end(), [&](std::int32_t v) { return v <= last; });
  double counted = 0;
  for (int k = 0; k < Unit2::IntervalCount; ++k) {
    const double n = state.IntervalTable.Counts[static_cast<std::size_t>(k)];
    counted += n;
    Check(state.IntervalTable.RelFreqs[static_cast<std::size_t>(k)] == n / Unit2::SampleSize,
          "RelFreqs is not n / 100");
    Check(state.IntervalTable.Densities[static_cast<std::size_t>(k)] == n / Unit2::IntervalWidth,
          "Densities is not n / 40");
  }
  Check(counted == static_cast<double>(inTable), "the counts do not add up to the values in the six intervals");
}

bool NonDecreasingInX(const Unit2::PointList& points, std::size_t count) {
  for (std::size_t i = 1; i < count; ++i)
    if (points[i].x < points[i - 1].x) return false;
  return true;
}

void CheckPoints(const Unit2::SampleState& state, const std::vector<std::int32_t>& sorted) {
  const Unit2::DistributionPoints distribution = Unit2::BuildDistributionPoints(state.SortedGrid);
  Check(NonDecreasingInX(distribution.StepPoints, distribution.StepPoints.size()), "StepPoints go back in x");
  Check(NonDecreasingInX(distribution.CurvePoints, distribution.CurvePoints.size()), "CurvePoints go back in x");
  Check(distribution.RangeValue == std::int64_t{sorted.back()} - sorted.front(), "RangeValue is not max - min");

  const Unit2::PolygonAndHistogramPoints polygon =
      Unit2::BuildPolygonAndHistogramPoints(sorted.front(), state.IntervalTable);
  Check(NonDecreasingInX(polygon.PolygonPoints, polygon.PolygonPoints.size()), "PolygonPoints go back in x");
  // The histogram's closing point may lie left of the one before it.
  Check(NonDecreasingInX(polygon.HistogramPoints, polygon.HistogramPoints.size() - 1), "HistogramPoints go back in x");
}

int BitWidth(Uint128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value));
}

// True when `variance` = M 2^e lies within half a unit in its last place of
// N / 9900, judged in integers: |2 M 9900 2^e - 2N| <= 9900 2^e, both sides
// scaled by 2^-e when e is negative.
bool IsCorrectlyRounded(double variance, Uint128 numerator) {
  if (variance == 0 || numerator == 0) return variance == 0 && numerator == 0;
  int exponent = 0;
  const double fraction = std::frexp(variance, &exponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, DBL_MANT_DIG));
  const int e = exponent - DBL_MANT_DIG;
  if (e < 0 && BitWidth(numerator) + 1 - e > 127) return false;  // far too small to be right
  const Uint128 twiceProduct = Uint128{significand} * VarianceDivisor * 2;
  const Uint128 left = e >= 0 ? twiceProduct << e : twiceProduct;
  const Uint128 right = e >= 0 ? 2 * numerator : (2 * numerator) << -e;
  const Uint128 tolerance = e >= 0 ? Uint128{VarianceDivisor} << e : Uint128{VarianceDivisor};
  return (left > right ? left - right : right - left) <= tolerance;
}

void CheckMoments(const Unit2::SampleState& state, const std::vector<std::int32_t>& sorted,
                  const Unit2::Moments& moments) {
  std::int64_t sum = 0;
  Uint128 sumOfSquares = 0;
  for (const std::int32_t x : sorted) {
    sum += x;
    sumOfSquares += static_cast<Uint128>(std::int64_t{x} * x);
  }
  const auto sumMagnitude = static_cast<std::uint64_t>(sum < 0 ? -sum : sum);
  const Uint128 numerator = Unit2::SampleSize * sumOfSquares - Uint128{sumMagnitude} * sumMagnitude;

  const long double exactMean = static_cast<long double>(sum) / Unit2::SampleSize;
  Check(std::fabs(moments.Mean - exactMean) <= std::fabs(exactMean) * DBL_EPSILON, "Mean is not sum / 100");
  Check(moments.Variance >= 0 && !std::signbit(moments.Variance), "Variance is negative");

  if (Unit2::HasValueBeyondExactSquares(state.SortedGrid)) {
    Check(IsCorrectlyRounded(moments.Variance, numerator), "Variance beyond ±46340 is not exact");
  } else {
    // The one-pass formula errs mostly through Mean², with Mean rounded to
    // 53 bits: 2^-52 Mean², here with a factor 4 to spare.
    const long double exact = static_cast<long double>(numerator) / VarianceDivisor;
    const long double tolerance = 4 * DBL_EPSILON * (exactMean * exactMean) + 2 * DBL_EPSILON * exact;
    Check(std::fabs(moments.Variance - exact) <= tolerance, "Variance is not within its rounding error");
  }
  const long double root = std::sqrt(static_cast<long double>(moments.Variance));
  Check(std::fabs(moments.StdDev - root) <= root * DBL_EPSILON, "StdDev is not the root of Variance");
}

// The text read back lies within half a unit of its last digit of the value.
void CheckFixed(double value, Unit2::ShownFormat shown, const char* what) {
  const std::string text = Unit2::FormatShown(value, shown);
  Check(static_cast<int>(text.size()) >= shown.width, std::string(what) + ": text narrower than its width");
  char* end = nullptr;
  const long double parsed = std::strtold(text.c_str(), &end);
  Check(end == text.c_str() + text.size(), std::string(what) + ": \"" + text + "\" is no number");
  const long double halfUnit = 0.5L * std::pow(10.0L, -shown.decimals);
  const long double gap = std::fabs(parsed - static_cast<long double>(value));
  Check(gap <= halfUnit * (1 + SeventeenDigits) + std::fabs(static_cast<long double>(value)) * SeventeenDigits,
        std::string(what) + ": \"" + text + "\" is not " + std::to_string(value));
}

void CheckTexts(const Unit2::SampleState& state, const std::vector<std::int32_t>& sorted,
                const Unit2::Moments& moments) {
  const std::int32_t smallest = sorted.front();
  for (int k = 1; k <= Unit2::IntervalCount; ++k) {
    const std::int64_t lower = std::int64_t{smallest} + std::int64_t{Unit2::IntervalWidth} * (k - 1);
    Check(Unit2::IntervalHeading(smallest, k) ==
              "[" + std::to_string(lower) + ".." + std::to_string(lower + Unit2::IntervalWidth) + "]",
          "an interval heading is not its bounds");
    const auto at = static_cast<std::size_t>(k - 1);
    CheckFixed(state.IntervalTable.Counts[at], Unit2::CountFormat, "count");
    CheckFixed(state.IntervalTable.RelFreqs[at], Unit2::RelFreqFormat, "relative frequency");
    CheckFixed(state.IntervalTable.Densities[at], Unit2::DensityFormat, "density");
  }
  const std::int64_t range = std::int64_t{sorted.back()} - smallest;
  Check(Unit2::FormatInt(range) == std::to_string(range), "the range text is not the range");
  CheckFixed(moments.Mean, Unit2::MeanFormat, "mean");
  CheckFixed(moments.Variance, Unit2::SpreadFormat, "variance");
  CheckFixed(moments.StdDev, Unit2::SpreadFormat, "standard deviation");
}

// The windows' own texts are right answers to the checking window, and any
// text is an answer it gives a verdict on.
void CheckAnswers(const Unit2::SampleState& state, std::span<const std::uint8_t> input) {
  constexpr std::size_t LongestAnswer = 40;
  const Unit2::AnswerKey key(state.SortedGrid);
  const std::string given(input.begin(),
                          input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), LongestAnswer)));
  for (const Unit2::AnswerField& field : Unit2::AnswerFields()) {
    Check(key.Check(field, key.CorrectText(field)).Outcome == Unit2::Verdict::Right,
          "the text \"" + key.CorrectText(field) + "\" of " + Unit2::ColumnName(field) + " is not a right answer");
    for (const bool fewer : {false, true}) key.Check(field, given, {fewer});
  }
}

// One input through the whole core; false when it is no sample.
bool RunCore(std::span<const std::uint8_t> input) {
  Unit2::SampleState state;
  WriteNewFile(Unit2::SampleFileName, SampleText(input));
  try {
    Unit2::ReadSample(state);
  } catch (const Unit2::EInOutError& error) {
    Check(error.ErrorCode == Unit2::EInOutError::InvalidNumericInput, std::string("unexpected error: ") + error.what());
    return false;
  }
  const std::vector<std::int32_t> raw = Values(state.RawGrid);
  try {
    Unit2::SortSample(state);
    const std::vector<std::int32_t> sorted = Values(state.SortedGrid);
    CheckSort(state, raw);
    CheckIntervals(state, sorted);
    CheckPoints(state, sorted);
    const Unit2::Moments moments = Unit2::ComputeMoments(state.SortedGrid);
    CheckMoments(state, sorted, moments);
    CheckTexts(state, sorted, moments);
    CheckAnswers(state, input);
  } catch (const Unit2::EInOutError& error) {
    Fail(std::string("a file step failed: ") + error.what());
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // For the process's life; the folder goes with the static objects at exit.
  static ScratchFolder folder("descstat-core-fuzz");
  folder.Enter();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Taken for each input: between inputs the fuzzer may open descriptors of
  // its own (its symbolizer's pipes, once it first names a new function).
  const int freeBefore = LowestFreeDescriptor();
  RunCore({data, size});
  if (LowestFreeDescriptor() != freeBefore) Fail("a descriptor was left open");
  return 0;
}
