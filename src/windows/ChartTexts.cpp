/*
 * Words each chart's numbers as one text of up to three parts: a note when several samples are
 * drawn, the listed values, and where they peak. Peaks are found on the unrounded values, while
 * the numbers said go through Unit2::FormatShown. Intervals are numbered from 1 and the value
 * columns from 0, hence the k - 1 in the indexes.
 */
#include "windows/ChartTexts.h"

#include <algorithm>
#include <vector>

#include <QStringList>

#include "core/BoundCounts.h"
#include "core/FormatInt.h"
#include "core/IntervalHeading.h"
#include "core/PolygonAndHistogramPoints.h"
#include "core/ShownFormats.h"

namespace {

constexpr double SampleSizeDouble = Unit2::SampleSize;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Heading(std::int32_t smallest, int k) { return Text(Unit2::IntervalHeading(smallest, k)); }

// Bound k (0..6) of the intervals: m + 40 k, in 64 bits like the headings.
std::int64_t Bound(std::int32_t smallest, int k) {
  // With a smallest value of 160, bound 6 is 160 + 40 * 6 = 400; from 2147483647 it is 2147483887,
  // beyond 32 bits.
  return std::int64_t{smallest} + std::int64_t{Unit2::IntervalWidth} * k;
}

// The intervals (1-based) whose value is the largest of the six.
std::vector<int> LargestIntervals(const Unit2::IntervalColumn& values) {
  // The exact == below works because largest is a copy of one of the values. At least one interval
  // therefore matches, which PeakText relies on; ties come back in ascending order.
  const double largest = *std::max_element(values.begin(), values.end());
  std::vector<int> intervals;
  for (int k = 1; k <= Unit2::IntervalCount; ++k) {
    if (values[k - 1] == largest) intervals.push_back(k);
  }
  return intervals;
}

// "в интервале [360..400]" or "в интервалах [320..360] и [360..400]".
QString IntervalsText(std::int32_t smallest, const std::vector<int>& intervals) {
  // Needs at least one interval; three come out as "a, b и c".
  QStringList headings;
  for (int k : intervals) headings << Heading(smallest, k);
  if (headings.size() == 1) return QStringLiteral("в интервале ") + headings.front();
  const QString last = headings.takeLast();
  return QStringLiteral("в интервалах ") + headings.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

// " Наибольшая плотность — в интервале [360..400]: 0.750.": where the
// values peak, the lead then the intervals and the peak's text. None when
// every value is 0: there is no peak to point at.
QString PeakText(const QString& lead, const Unit2::IntervalColumn& values, std::int32_t smallest, const QString& peak) {
  const std::vector<int> intervals = LargestIntervals(values);
  // Rises, frequencies and densities are not negative, so a largest value of 0 means that all are
  // 0.
  if (values[intervals.front() - 1] == 0) return QString();
  return QLatin1Char(' ') + lead + IntervalsText(smallest, intervals) + QStringLiteral(": ") + peak + QLatin1Char('.');
}

// Said first when the chart's series hold the points of several samples.
QString SamplesText(int samples) {
  if (samples <= 1) return QString();
  return QStringLiteral("На графике %1, линии проходят через точки всех; числа ниже — последней. ")
      .arg(SampleCountText(samples));
}

}  // namespace

QString SampleCountText(int count) {
  // 1, 21 выборка; 2-4, 22-24 выборки; 5-20, 25-30 выборок.
  const int lastTwo = count % 100;
  // The last two digits are tested before this one: 12 ends in 2 but is among 11..14 and keeps
  // "выборок", while 22 gets "выборки".
  const int last = count % 10;
  const char* noun = "выборок";
  if (lastTwo < 11 || lastTwo > 14) {
    if (last == 1)
      noun = "выборка";
    else if (last >= 2 && last <= 4)
      noun = "выборки";
  }
  return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(noun));
}

// Relies on the sample being in ascending order: its first element is taken as the smallest value.
// Shares are of the fixed sample size, so when values lie beyond the last bound, the final F*
// stays below 1.
QString DistributionChartText(const Unit2::Grid& sorted, int samples) {
  const std::int32_t smallest = sorted[0][0];
  const Unit2::BoundCountList counts = Unit2::CountsUpToBounds(sorted);
  const auto share = [](double count) {
    return Text(Unit2::FormatShown(count / SampleSizeDouble, Unit2::RelFreqFormat));
  };
  QStringList values;
  for (int k = 0; k <= Unit2::IntervalCount; ++k)
    values << QStringLiteral("F*(%1) = %2").arg(Text(Unit2::FormatInt(Bound(smallest, k))), share(counts[k]));
  // Where F*(x) rises most: the largest of the counts it adds from bound to
  // bound.
  Unit2::IntervalColumn rises{};
  // Counts of 5, 20 and 50 at the first three bounds give rises of 15 and 30. Values equal to the
  // smallest are already in counts[0] and belong to no rise.
  for (int k = 1; k <= Unit2::IntervalCount; ++k) rises[k - 1] = counts[k] - counts[k - 1];
  const double steepest = *std::max_element(rises.begin(), rises.end());
  return SamplesText(samples) + QStringLiteral("F*(x) на границах интервалов (на графике — в процентах): ") +
         values.join(QStringLiteral(", ")) + QLatin1Char('.') +
         PeakText(QStringLiteral("Быстрее всего F*(x) растёт "), rises, smallest,
                  QStringLiteral("на ") + share(steepest));
}

QString PolygonChartText(std::int32_t smallest, const Unit2::TIntervalTable& table, int samples) {
  const Unit2::PointList points = Unit2::BuildPolygonAndHistogramPoints(smallest, table).PolygonPoints;
  QStringList pairs;
  for (const Unit2::Point& point : points) {
    // x is an interval's midpoint, 20 past its lower bound, so the cast drops no fraction: from
    // 160 the first is 180.
    pairs << QStringLiteral("%1: %2").arg(Text(Unit2::FormatInt(static_cast<std::int64_t>(point.x))),
                                          Text(Unit2::FormatShown(point.y, Unit2::RelFreqFormat)));
  }
  const double peak = *std::max_element(table.RelFreqs.begin(), table.RelFreqs.end());
  return SamplesText(samples) + QStringLiteral("Точки полигона, середина интервала и p*j: ") +
         pairs.join(QStringLiteral(", ")) + QLatin1Char('.') +
         PeakText(QStringLiteral("Наибольшая относительная частота — "), table.RelFreqs, smallest,
                  Text(Unit2::FormatShown(peak, Unit2::RelFreqFormat)));
}

// The headings come from smallest alone and the densities from table alone, so the text holds only
// when both are of one sample.
QString HistogramChartText(std::int32_t smallest, const Unit2::TIntervalTable& table, int samples) {
  QStringList pairs;
  for (int k = 1; k <= Unit2::IntervalCount; ++k) {
    pairs << QStringLiteral("%1: %2").arg(Heading(smallest, k),
                                          Text(Unit2::FormatShown(table.Densities[k - 1], Unit2::DensityFormat)));
  }
  const double peak = *std::max_element(table.Densities.begin(), table.Densities.end());
  return SamplesText(samples) + QStringLiteral("Плотность f*(xi) по интервалам: ") + pairs.join(QStringLiteral(", ")) +
         QLatin1Char('.') +
         PeakText(QStringLiteral("Наибольшая плотность — "), table.Densities, smallest,
                  Text(Unit2::FormatShown(peak, Unit2::DensityFormat)));
}
