#include "core/PolygonPoints.h"

namespace {

constexpr std::int64_t HalfWidth = Unit2::IntervalWidth / 2;
constexpr double HistogramEndX = 520.0;  // fixed, not derived from the sample

}  // namespace

PolygonChartPoints BuildPolygonPoints(std::int32_t smallest, const Unit2::IntervalTableT& table) {
  PolygonChartPoints result;
  result.PolygonPoints.reserve(Unit2::IntervalCount);
  result.HistogramPoints.reserve(Unit2::IntervalCount + 1);

  // 64-bit x: the sixth midpoint lies 220 above a smallest value that may
  // be near the top of the 32-bit range.
  std::int64_t midpoint = std::int64_t{smallest} + HalfWidth;
  for (int k = 0; k < Unit2::IntervalCount; ++k) {
    result.PolygonPoints.push_back({static_cast<double>(midpoint), table.RelFreqs[k]});
    result.HistogramPoints.push_back({static_cast<double>(midpoint - HalfWidth), table.Densities[k]});
    midpoint += Unit2::IntervalWidth;
  }
  result.HistogramPoints.push_back({HistogramEndX, table.Densities[Unit2::IntervalCount - 1]});
  return result;
}
