#include "core/PolygonAndHistogramPoints.h"

namespace Unit2 {

namespace {

constexpr std::int64_t HalfWidth = IntervalWidth / 2;
constexpr double HistogramEndX = 520.0;  // fixed, not derived from the sample

}  // namespace

PolygonAndHistogramPoints BuildPolygonAndHistogramPoints(std::int32_t smallest, const TIntervalTable& table) {
  PolygonAndHistogramPoints result;
  result.PolygonPoints.reserve(IntervalCount);
  result.HistogramPoints.reserve(IntervalCount + 1);

  // 64-bit x: the sixth midpoint lies 220 above a smallest value that may
  // be near the top of the 32-bit range.
  std::int64_t midpoint = std::int64_t{smallest} + HalfWidth;
  for (int k = 0; k < IntervalCount; ++k) {
    result.PolygonPoints.push_back({static_cast<double>(midpoint), table.RelFreqs[k]});
    result.HistogramPoints.push_back({static_cast<double>(midpoint - HalfWidth), table.Densities[k]});
    midpoint += IntervalWidth;
  }
  result.HistogramPoints.push_back({HistogramEndX, table.Densities[IntervalCount - 1]});
  return result;
}

}  // namespace Unit2
