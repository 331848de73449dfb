/*
 * Checks the points computed for a frequency polygon and a histogram from a smallest value and a
 * table of six intervals, each 40 wide. Each row of a case table holds the inputs and both
 * expected point lists; one parameterized test builds a table from the row and compares the lists
 * exactly, order included.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/PolygonAndHistogramPoints.h"

using namespace Unit2;

namespace {

using Column = Unit2::IntervalColumn;

struct PolygonCase {
  const char* name;
  std::int32_t smallest;
  // Left empty in a row, this column and the next give points of height 0, but the x values still
  // advance.
  Column relFreqs;
  Column densities;
  PointList polygon;
  PointList histogram;
};

// Each density is the relative frequency times 2.5: 0.30 gives 0.75. The differing heights show up
// a swap of the two columns.
const Column R = {0.05, 0.15, 0.30, 0.25, 0.15, 0.10};
const Column D = {0.125, 0.375, 0.75, 0.625, 0.375, 0.25};

// With smallest 280, the first midpoint is 280 + 20 = 300 and the sixth left bound 280 + 5 * 40 =
// 480. The seventh histogram point repeats the last density at x = 520 whatever the smallest
// value, so with 330 it lies left of the sixth bound, 530.
const PolygonCase PolygonCases[] = {
    {"SixthIntervalEndsAt520",
     280,
     R,
     D,
     {{300, 0.05}, {340, 0.15}, {380, 0.30}, {420, 0.25}, {460, 0.15}, {500, 0.10}},
     {{280, 0.125}, {320, 0.375}, {360, 0.75}, {400, 0.625}, {440, 0.375}, {480, 0.25}, {520, 0.25}}},
    {"ClosingPointStaysAt520",
     283,
     R,
     D,
     {{303, 0.05}, {343, 0.15}, {383, 0.30}, {423, 0.25}, {463, 0.15}, {503, 0.10}},
     {{283, 0.125}, {323, 0.375}, {363, 0.75}, {403, 0.625}, {443, 0.375}, {483, 0.25}, {520, 0.25}}},
    {"ClosingPointLeftOfSixthBound",
     330,
     R,
     D,
     {{350, 0.05}, {390, 0.15}, {430, 0.30}, {470, 0.25}, {510, 0.15}, {550, 0.10}},
     {{330, 0.125}, {370, 0.375}, {410, 0.75}, {450, 0.625}, {490, 0.375}, {530, 0.25}, {520, 0.25}}},
    {"NegativeSmallest",
     -50,
     R,
     D,
     {{-30, 0.05}, {10, 0.15}, {50, 0.30}, {90, 0.25}, {130, 0.15}, {170, 0.10}},
     {{-50, 0.125}, {-10, 0.375}, {30, 0.75}, {70, 0.625}, {110, 0.375}, {150, 0.25}, {520, 0.25}}},
    {"AllZeroState",
     0,
     {},
     {},
     {{20, 0}, {60, 0}, {100, 0}, {140, 0}, {180, 0}, {220, 0}},
     {{0, 0}, {40, 0}, {80, 0}, {120, 0}, {160, 0}, {200, 0}, {520, 0}}},
    {"SmallestAtInt32MaxDoesNotWrap",
     2147483647,
     R,
     D,
     {{2147483667.0, 0.05},
      {2147483707.0, 0.15},
      {2147483747.0, 0.30},
      {2147483787.0, 0.25},
      {2147483827.0, 0.15},
      {2147483867.0, 0.10}},
     {{2147483647.0, 0.125},
      {2147483687.0, 0.375},
      {2147483727.0, 0.75},
      {2147483767.0, 0.625},
      {2147483807.0, 0.375},
      {2147483847.0, 0.25},
      {520, 0.25}}},
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

class Polygon : public testing::TestWithParam<PolygonCase> {};

TEST_P(Polygon, PlacesFrequenciesAtMidpointsAndDensitiesAtLeftBounds) {
  const PolygonCase& c = GetParam();
  Unit2::TIntervalTable table;
  table.Counts = {99, 99, 99, 99, 99, 99};  // not used: must not leak into the points
  table.RelFreqs = c.relFreqs;
  table.Densities = c.densities;
  const PolygonAndHistogramPoints points = BuildPolygonAndHistogramPoints(c.smallest, table);
  EXPECT_EQ(points.PolygonPoints, c.polygon);
  EXPECT_EQ(points.HistogramPoints, c.histogram);
}

// The case name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(PolygonPoints, Polygon, testing::ValuesIn(PolygonCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
