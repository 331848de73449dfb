#include "core/AnswerCheck.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DistributionPoints.h"
#include "core/ExactRounding.h"
#include "core/ExactSums.h"
#include "core/Extended.h"
#include "core/FormatInt.h"
#include "core/IntervalHeading.h"
#include "core/Moments.h"

namespace Unit2 {

namespace {

// The range is an integer, shown without decimals (FormatInt writes the
// same digits as FormatFixed with width 0 and no decimals).
constexpr ShownFormat WholeNumberFormat{0, 0};
// A percentage moves the point two places: p*j = 0.08 is 8 %.
constexpr int PercentPlaces = 2;
constexpr double PercentOfOne = 100;
constexpr double SampleSizeDouble = SampleSize;
constexpr double IntervalWidthDouble = IntervalWidth;
constexpr int HalfWidth = IntervalWidth / 2;  // an interval's midpoint lies this far right of its left bound

ShownFormat FormatOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Range:
      return WholeNumberFormat;
    case Quantity::Count:
      return CountFormat;
    case Quantity::RelFreq:
      return RelFreqFormat;
    case Quantity::Density:
      return DensityFormat;
    case Quantity::Mean:
      return MeanFormat;
    case Quantity::Variance:
    case Quantity::StdDev:
      return SpreadFormat;
  }
  return WholeNumberFormat;
}

// Interval k's entries as one column: interval k is entry k - 1.
double Entry(const IntervalColumn& column, int k) { return column[static_cast<std::size_t>(k - 1)]; }

// Everything the right answers and the mistakes are made of.
struct Basis {
  std::int64_t Range = 0;
  TIntervalTable Table;       // the program's grouping: (a; b], the first interval closed
  TIntervalTable ClosedLeft;  // the grouping [a; b): a value on a bound in the next interval
  IntervalColumn CumulatedCounts{};
  Unit2::Moments Sample;  // the program's mean, variance and standard deviation
  ExactSums Sums;         // Σx and Σx², exact: the moments as a student works them
  double VarianceOverN = 0;
  double StdDevOverN = 0;
  double MidpointMean = 0;
};

// Grouping with intervals closed on the left: interval k holds the values
// m + 40 (k - 1) <= v < m + 40 k, so the bound m + 40 k counts in interval
// k + 1, and m + 240 in none.
TIntervalTable GroupClosedOnTheLeft(const Grid& sorted) {
  const std::int64_t smallest = sorted[0][0];
  IntervalColumn counts{};
  for (int q = 1; q <= SampleSize; ++q) {
    const std::int64_t k = (At(sorted, q) - smallest) / IntervalWidth;  // non-negative: the grid is ascending
    if (k < IntervalCount) counts[static_cast<std::size_t>(k)] += 1;
  }
  TIntervalTable table;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    table.Counts[i] = counts[i];
    table.RelFreqs[i] = counts[i] / SampleSizeDouble;
    table.Densities[i] = counts[i] / IntervalWidthDouble;
  }
  return table;
}

Basis BasisOf(const Grid& sorted) {
  Basis basis;
  basis.Range = BuildDistributionPoints(sorted).RangeValue;
  SampleState grouped;
  grouped.SortedGrid = sorted;
  BuildIntervals(grouped);
  basis.Table = grouped.IntervalTable;
  basis.ClosedLeft = GroupClosedOnTheLeft(sorted);

  double cumulated = 0;
  std::int64_t midpointSum = 0;  // exact: at most 100 midpoints of 32-bit values
  const std::int64_t firstMidpoint = std::int64_t{sorted[0][0]} + HalfWidth;
  for (int k = 1; k <= IntervalCount; ++k) {
    const double count = Entry(basis.Table.Counts, k);
    cumulated += count;
    basis.CumulatedCounts[static_cast<std::size_t>(k - 1)] = cumulated;
    midpointSum += static_cast<std::int64_t>(count) * (firstMidpoint + std::int64_t{IntervalWidth} * (k - 1));
  }
  basis.MidpointMean = static_cast<double>(Extended(midpointSum) / Extended(SampleSize));

  basis.Sample = ComputeMoments(sorted);
  basis.Sums = SumSample(sorted);
  // Divided by n instead of n - 1: the corrected variance times (n - 1) / n,
  // in extended, rounded once to a double; the root of that double as the
  // program takes the root of its own variance.
  basis.VarianceOverN =
      static_cast<double>(Extended(basis.Sample.Variance) * Extended(SampleSize - 1) / Extended(SampleSize));
  basis.StdDevOverN = static_cast<double>(Sqrt(Extended(basis.VarianceOverN)));
  return basis;
}

double CorrectValue(const Basis& b, AnswerField field) {
  switch (field.What) {
    case Quantity::Range:
      return static_cast<double>(b.Range);
    case Quantity::Count:
      return Entry(b.Table.Counts, field.Interval);
    case Quantity::RelFreq:
      return Entry(b.Table.RelFreqs, field.Interval);
    case Quantity::Density:
      return Entry(b.Table.Densities, field.Interval);
    case Quantity::Mean:
      return b.Sample.Mean;
    case Quantity::Variance:
      return b.Sample.Variance;
    case Quantity::StdDev:
      return b.Sample.StdDev;
  }
  return 0;
}

// The right value exactly, for an answer rounded to fewer decimals than
// the program shows: a count over n or h, Σx / n, n Σx² − (Σx)² over
// n (n − 1), or the root of that.
ExactQuantity ExactValue(const Basis& b, AnswerField field) {
  const auto count = [&] { return static_cast<UInt128>(Entry(b.Table.Counts, field.Interval)); };
  const auto magnitude = [](std::int64_t v) { return v < 0 ? UInt128(0) - UInt128(v) : UInt128(v); };
  constexpr std::uint64_t VarianceDenominator = std::uint64_t{SampleSize} * (SampleSize - 1);
  switch (field.What) {
    case Quantity::Range:
      return {b.Range < 0, magnitude(b.Range), 1, false};
    case Quantity::Count:
      return {false, count(), 1, false};
    case Quantity::RelFreq:
      return {false, count(), SampleSize, false};
    case Quantity::Density:
      return {false, count(), IntervalWidth, false};
    case Quantity::Mean:
      return {b.Sums.Values < 0, magnitude(b.Sums.Values), SampleSize, false};
    case Quantity::Variance:
      return {false, ScaledSquaredDeviations(b.Sums), VarianceDenominator, false};
    case Quantity::StdDev:
      return {false, ScaledSquaredDeviations(b.Sums), VarianceDenominator, true};
  }
  return {};
}

std::string CorrectTextOf(const Basis& b, AnswerField field) {
  if (field.What == Quantity::Range) return FormatInt(b.Range);  // as the main window's range box
  return FormatShown(CorrectValue(b, field), FormatOf(field.What));
}

// One typical mistake for one quantity: the value a student gets by making
// it, for interval k where the quantity has intervals.
struct MistakeRule {
  Mistake Cause;
  Quantity Field;
  double (*Value)(const Basis&, int k);
  int PlacesMoved = 0;  // the text has this many decimals fewer than the field
};

// Tried in this order; the first that shows the student's answer names it.
const MistakeRule MistakeRules[] = {
    {Mistake::VarianceOverN, Quantity::Variance, [](const Basis& b, int) { return b.VarianceOverN; }},
    {Mistake::StdDevFromVarianceOverN, Quantity::StdDev, [](const Basis& b, int) { return b.StdDevOverN; }},
    {Mistake::StdDevAsVariance, Quantity::Variance, [](const Basis& b, int) { return b.Sample.StdDev; }},
    {Mistake::VarianceAsStdDev, Quantity::StdDev, [](const Basis& b, int) { return b.Sample.Variance; }},
    {Mistake::ClosedOnTheLeft, Quantity::Count, [](const Basis& b, int k) { return Entry(b.ClosedLeft.Counts, k); }},
    {Mistake::ClosedOnTheLeft, Quantity::RelFreq,
     [](const Basis& b, int k) { return Entry(b.ClosedLeft.RelFreqs, k); }},
    {Mistake::ClosedOnTheLeft, Quantity::Density,
     [](const Basis& b, int k) { return Entry(b.ClosedLeft.Densities, k); }},
    {Mistake::RelFreqAsDensity, Quantity::RelFreq,
     [](const Basis& b, int k) { return Entry(b.Table.Counts, k) / IntervalWidthDouble; }},
    {Mistake::DensityFromRelFreq, Quantity::Density,
     [](const Basis& b, int k) { return Entry(b.Table.RelFreqs, k) / IntervalWidthDouble; }},
    {Mistake::RangePlusOne, Quantity::Range, [](const Basis& b, int) { return static_cast<double>(b.Range + 1); }},
    {Mistake::MeanFromMidpoints, Quantity::Mean, [](const Basis& b, int) { return b.MidpointMean; }},
    {Mistake::Cumulated, Quantity::Count, [](const Basis& b, int k) { return Entry(b.CumulatedCounts, k); }},
    {Mistake::Cumulated, Quantity::RelFreq,
     [](const Basis& b, int k) { return Entry(b.CumulatedCounts, k) / SampleSizeDouble; }},
    {Mistake::Percent, Quantity::RelFreq,
     [](const Basis& b, int k) { return Entry(b.Table.RelFreqs, k) * PercentOfOne; }, PercentPlaces},
};

std::size_t IndexOf(AnswerField field) {
  switch (field.What) {
    case Quantity::Range:
      return 0;
    case Quantity::Count:
      return static_cast<std::size_t>(field.Interval);
    case Quantity::RelFreq:
      return static_cast<std::size_t>(IntervalCount + field.Interval);
    case Quantity::Density:
      return static_cast<std::size_t>(2 * IntervalCount + field.Interval);
    case Quantity::Mean:
      return AnswerFieldCount - 3;
    case Quantity::Variance:
      return AnswerFieldCount - 2;
    case Quantity::StdDev:
      return AnswerFieldCount - 1;
  }
  return 0;
}

bool HasIntervals(Quantity quantity) {
  return quantity == Quantity::Count || quantity == Quantity::RelFreq || quantity == Quantity::Density;
}

struct ColumnPrefix {
  Quantity What;
  std::string_view Name;
};
// A column of an interval is its prefix and the interval's number.
constexpr ColumnPrefix ColumnNames[] = {
    {Quantity::Range, "range"}, {Quantity::Count, "nj"},          {Quantity::RelFreq, "p"}, {Quantity::Density, "f"},
    {Quantity::Mean, "mean"},   {Quantity::Variance, "variance"}, {Quantity::StdDev, "sd"}};

}  // namespace

const std::array<AnswerField, AnswerFieldCount>& AnswerFields() {
  static const std::array<AnswerField, AnswerFieldCount> fields = [] {
    std::array<AnswerField, AnswerFieldCount> all{};
    std::size_t i = 0;
    all[i++] = {Quantity::Range, 0};
    for (const Quantity row : {Quantity::Count, Quantity::RelFreq, Quantity::Density})
      for (int k = 1; k <= IntervalCount; ++k) all[i++] = {row, k};
    for (const Quantity moment : {Quantity::Mean, Quantity::Variance, Quantity::StdDev}) all[i++] = {moment, 0};
    return all;
  }();
  return fields;
}

std::string ColumnName(AnswerField field) {
  for (const ColumnPrefix& column : ColumnNames) {
    if (column.What != field.What) continue;
    std::string name(column.Name);
    if (HasIntervals(field.What)) name += std::to_string(field.Interval);
    return name;
  }
  return {};
}

std::optional<AnswerField> FieldOfColumn(std::string_view column) {
  for (const AnswerField& field : AnswerFields())
    if (ColumnName(field) == column) return field;
  return std::nullopt;
}

std::string_view MistakeExplanation(Mistake mistake) {
  switch (mistake) {
    case Mistake::None:
      return {};
    case Mistake::VarianceOverN:
      return "Дисперсия разделена на n = 100, а исправленная дисперсия делится на n − 1 = 99.";
    case Mistake::StdDevFromVarianceOverN:
      return "Отклонение взято из дисперсии, разделённой на n = 100; нужен корень из исправленной дисперсии "
             "(деление на n − 1 = 99).";
    case Mistake::StdDevAsVariance:
      return "На месте дисперсии стоит среднее квадратическое отклонение; дисперсия — его квадрат.";
    case Mistake::VarianceAsStdDev:
      return "На месте среднего квадратического отклонения стоит дисперсия; отклонение — корень из неё.";
    case Mistake::ClosedOnTheLeft:
      return "Интервалы взяты закрытыми слева, [a; b): значение на границе отнесено к следующему интервалу. "
             "Здесь интервал (a; b] включает свою правую границу.";
    case Mistake::RelFreqAsDensity:
      return "p*j вычислена как nj/h, делением на ширину интервала 40; относительная частота — nj/n, "
             "деление на объём выборки 100.";
    case Mistake::DensityFromRelFreq:
      return "f*(xi) вычислена как p*j/h; плотность в таблице — nj/h, число значений на единицу ширины "
             "интервала, без деления на 100.";
    case Mistake::RangePlusOne:
      return "Размах вычислен как max − min + 1; размах — это max − min.";
    case Mistake::MeanFromMidpoints:
      return "Среднее вычислено по серединам интервалов; нужно среднее самих 100 значений выборки.";
    case Mistake::Cumulated:
      return "Дана накопленная величина, сумма по интервалам с первого по этот; нужна величина только этого "
             "интервала.";
    case Mistake::Percent:
      return "Относительная частота дана в процентах; p*j — доля: nj/100, например 0.08, а не 8.";
    case Mistake::NoRuleFits:
      return "Ошибка не похожа ни на одну из типичных: пересчитайте это значение.";
  }
  return {};
}

std::string_view UnreadableExplanation() {
  return "Не число: запишите цифры, при необходимости знак «-» и десятичную точку или запятую.";
}

AnswerKey::AnswerKey(const Grid& sorted) {
  const Basis basis = BasisOf(sorted);
  for (const AnswerField& field : AnswerFields()) {
    FieldKey& key = fields_[IndexOf(field)];
    const ShownFormat format = FormatOf(field.What);
    key.CorrectText = CorrectTextOf(basis, field);
    key.Correct = {CorrectValue(basis, field), format};
    key.Exact = ExactValue(basis, field);
    for (const MistakeRule& rule : MistakeRules) {
      if (rule.Field != field.What) continue;
      const Shown text{rule.Value(basis, field.Interval), {0, format.decimals - rule.PlacesMoved}};
      key.Mistakes.push_back({rule.Cause, text});
    }
  }
  for (int k = 1; k <= IntervalCount; ++k)
    headings_[static_cast<std::size_t>(k - 1)] = IntervalHeading(sorted[0][0], k);
}

const std::string& AnswerKey::CorrectText(AnswerField field) const { return fields_.at(IndexOf(field)).CorrectText; }

namespace {

// A typical mistake's value, which is known only as a double, is rounded
// to fewer decimals from its decimal digits to this many significant
// places, so that a tie that binary cannot hold (0.15, held as
// 0.1499999999999999944) reads as the tie it is. It only names the
// mistake; the right value is rounded exactly (ExactRounding.h).
constexpr int ValueSignificantDigits = 15;

// The digits of |value|'s integer part, at least one.
int IntegerDigits(double value) {
  const double magnitude = std::fabs(value);
  int digits = 1;
  for (double bound = 10; magnitude >= bound && digits < ValueSignificantDigits; bound *= 10) ++digits;
  return digits;
}

// `value` rounded half away from zero to `decimals` places, fewer than the
// `shownDecimals` that the program shows it with.
std::string ValueRounded(double value, int shownDecimals, int decimals) {
  const int places = std::max(shownDecimals, ValueSignificantDigits - IntegerDigits(value));
  const std::optional<GivenNumber> digits = ParseGivenNumber(FormatFixed(value, 0, places));
  return digits ? RoundedText(*digits, decimals) : ComparableText(FormatFixed(value, 0, decimals));
}

// True when the written number has a non-zero digit after its point.
bool HasFraction(const GivenNumber& given) {
  const std::string_view digits = given.Digits;
  return digits.substr(digits.size() - static_cast<std::size_t>(given.Decimals)).find_first_not_of('0') !=
         std::string_view::npos;
}

}  // namespace

bool AnswerKey::ShowsAs(const GivenNumber& given, const Shown& shown, const ExactQuantity* exact,
                        CheckOptions options) {
  // A count or a range is a whole number: 7.5 observations is no answer
  // that rounds to 8, whatever the rounding of the other fields allows.
  if (shown.Format.decimals == 0 && HasFraction(given)) return false;
  if (options.FewerDecimals && given.Decimals < shown.Format.decimals) {
    const std::string value = exact != nullptr ? ExactRoundedText(*exact, given.Decimals)
                                               : ValueRounded(shown.Value, shown.Format.decimals, given.Decimals);
    return RoundedText(given, given.Decimals) == value;
  }
  return RoundedText(given, shown.Format.decimals) ==
         ComparableText(FormatFixed(shown.Value, 0, shown.Format.decimals));
}

FieldCheck AnswerKey::Check(AnswerField field, std::string_view given, CheckOptions options) const {
  const FieldKey& key = fields_.at(IndexOf(field));
  FieldCheck check;
  check.Correct = key.CorrectText;
  if (given.find_first_not_of(" \t\r\n") == std::string_view::npos) return check;
  const std::optional<GivenNumber> number = ParseGivenNumber(given);
  if (!number) {
    check.Outcome = Verdict::Unreadable;
    return check;
  }
  // A "%" is a percentage, right nowhere: only the percent mistake can fit.
  if (!number->Percent && ShowsAs(*number, key.Correct, &key.Exact, options)) {
    check.Outcome = Verdict::Right;
    return check;
  }
  check.Outcome = Verdict::Wrong;
  check.Cause = Mistake::NoRuleFits;
  const std::string correct = ComparableText(FormatShown(key.Correct.Value, key.Correct.Format));
  for (const Candidate& candidate : key.Mistakes) {
    if (number->Percent && candidate.Cause != Mistake::Percent) continue;
    // A mistake that changes nothing here cannot be what made the answer wrong.
    if (candidate.Text.Format.decimals == key.Correct.Format.decimals &&
        ComparableText(FormatShown(candidate.Text.Value, candidate.Text.Format)) == correct)
      continue;
    if (ShowsAs(*number, candidate.Text, nullptr, options)) {
      check.Cause = candidate.Cause;
      break;
    }
  }
  return check;
}

}  // namespace Unit2
