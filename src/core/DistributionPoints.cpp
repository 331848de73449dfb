#include "core/DistributionPoints.h"

namespace Unit2 {

namespace {

constexpr std::int64_t Margin = 10;       // first point left of s(1), last right of s(100)
constexpr double FootOffset = 1e-8;       // a step's foot lies this far left of its value
constexpr std::int64_t ThinningGap = 20;  // F(x) takes a value only beyond this distance
constexpr int InitialLevel = 1;
constexpr std::int64_t InitialLastOnCurve = 1;
constexpr double FullLevel = SampleSize;
// At most: the start, the first foot, a foot and a top for each value, the end.
constexpr std::size_t MostStepPoints = 2 + 2 * SampleSize + 1;
// At most: the start, each value, the end.
constexpr std::size_t MostCurvePoints = 1 + SampleSize + 1;

// The double nearest to v - 1e-8. A plain double subtraction gives it for
// every 32-bit v: the rounding depends only on v's binade, and no binade puts
// a rounding boundary near 1e-8.
double FootOf(std::int64_t v) { return static_cast<double>(v) - FootOffset; }

}  // namespace

DistributionPoints BuildDistributionPoints(const Grid& sorted) {
  const std::int64_t first = At(sorted, 1);
  const std::int64_t last = At(sorted, SampleSize);
  const Point start{static_cast<double>(first - Margin), 0.0};
  const Point end{static_cast<double>(last + Margin), FullLevel};

  DistributionPoints result;
  result.StepPoints.reserve(MostStepPoints);
  result.CurvePoints.reserve(MostCurvePoints);
  result.StepPoints.push_back(start);
  result.StepPoints.push_back({FootOf(first), 0.0});
  result.CurvePoints.push_back(start);

  int level = InitialLevel;
  std::int64_t lastOnCurve = InitialLastOnCurve;
  for (int g = 1; g <= SampleSize; ++g) {
    const std::int64_t v = At(sorted, g);
    const double x = static_cast<double>(v);
    if (g == 1 || v != At(sorted, g - 1)) {
      result.StepPoints.push_back({FootOf(v), static_cast<double>(level)});
      result.StepPoints.push_back({x, static_cast<double>(g)});
      level = g;
    }
    if (v > lastOnCurve + ThinningGap) {
      result.CurvePoints.push_back({x, static_cast<double>(g)});
      lastOnCurve = v;
    }
  }

  result.StepPoints.push_back(end);
  result.CurvePoints.push_back(end);
  result.RangeValue = last - first;
  return result;
}

}  // namespace Unit2
