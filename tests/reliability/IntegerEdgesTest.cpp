// Samples at the ends of the 32-bit range through every command: the chart,
// the tables, the charts window and the moments. The bounds, the range and
// the chart abscissas lie beyond the 32-bit range and must be shown true,
// not wrapped; the sanitizer build is what shows that no step overflows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <QWidget>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/chart/Series.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// The charts' geometry: the margin of the distribution function's lines
// and their top level, the intervals' width and the histogram's closing x.
constexpr double ChartMargin = 10;
constexpr double FullLevel = 100;
constexpr double IntervalWidth = 40;
constexpr double HalfWidth = IntervalWidth / 2;
constexpr double HistogramEndX = 520;
constexpr double SampleSize = 100;

// How close a spread text must come to the exact value, relative to it.
constexpr double SpreadPrecision = 1e-14;

struct EdgeSample {
  const char* name;
  std::vector<std::int32_t> values;
  std::string range;
  std::array<const char*, 6> headings;
  std::array<int, 6> counts;
  int stepPoints, curvePoints;
  const char* mean;
  // The exact variance and standard deviation; their texts are checked to
  // the precision of a double, since the last digits of numbers this large
  // are rounding, not arithmetic.
  double variance, stdDev;
};

std::vector<std::int32_t> Alternating(std::int32_t a, std::int32_t b) {
  std::vector<std::int32_t> values;
  while (values.size() < SampleSize) values.insert(values.end(), {a, b});
  return values;
}

std::vector<std::int32_t> FarAboveTheRest() {
  std::vector<std::int32_t> values = Range(300, 398);
  values.insert(values.begin() + 17, Max);
  return values;
}

const EdgeSample EdgeSamples[] = {
    {"AllSmallest",
     std::vector<std::int32_t>(static_cast<std::size_t>(SampleSize), Min),
     "0",
     {"[-2147483648..-2147483608]", "[-2147483608..-2147483568]", "[-2147483568..-2147483528]",
      "[-2147483528..-2147483488]", "[-2147483488..-2147483448]", "[-2147483448..-2147483408]"},
     {100, 0, 0, 0, 0, 0},
     5,
     2,
     "-2147483648.000",
     0,
     0},
    {"AllLargest",
     std::vector<std::int32_t>(static_cast<std::size_t>(SampleSize), Max),
     "0",
     {"[2147483647..2147483687]", "[2147483687..2147483727]", "[2147483727..2147483767]", "[2147483767..2147483807]",
      "[2147483807..2147483847]", "[2147483847..2147483887]"},
     {100, 0, 0, 0, 0, 0},
     5,
     3,
     "2147483647.000",
     0,
     0},
    // The largest values lie far beyond the sixth interval and count in none.
    {"BothEnds",
     Alternating(Max, Min),
     "4294967295",
     {"[-2147483648..-2147483608]", "[-2147483608..-2147483568]", "[-2147483568..-2147483528]",
      "[-2147483528..-2147483488]", "[-2147483488..-2147483448]", "[-2147483448..-2147483408]"},
     {50, 0, 0, 0, 0, 0},
     7,
     3,
     "-0.500",
     4658268703313034602.0,
     2158302273.388284},
    {"OneFarAboveTheRest",
     FarAboveTheRest(),
     "2147483347",
     {"[300..340]", "[340..380]", "[380..420]", "[420..460]", "[460..500]", "[500..540]"},
     {41, 40, 18, 0, 0, 0},
     203,
     8,
     "21475181.980",
     46116845151890384.0,
     214748329.800002},
};

void PrintTo(const EdgeSample& sample, std::ostream* out) { *out << sample.name; }

class IntegerEdges : public ProgramFixture, public testing::WithParamInterface<EdgeSample> {};

// A moments text: digits, the point and exactly four decimals, whose value
// lies within a few units of a double's precision of `exact`.
void ExpectSpreadText(const QString& text, double exact) {
  static const QRegularExpression form(QStringLiteral("^[0-9]+\\.[0-9]{4}$"));
  EXPECT_TRUE(form.match(text).hasMatch()) << text.toStdString();
  if (exact == 0) {
    EXPECT_EQ(text, "0.0000") << "equal values spread by nothing";
  } else {
    EXPECT_NEAR(text.toDouble(), exact, exact * SpreadPrecision) << text.toStdString();
  }
}

TEST_P(IntegerEdges, EveryCommandShowsTheTrueNumbers) {
  const EdgeSample& sample = GetParam();
  WriteSample(sample.values);
  std::vector<std::int32_t> sorted = sample.values;
  std::sort(sorted.begin(), sorted.end());
  const double smallest = sorted.front();
  const double largest = sorted.back();

  ClickOk(Form1->BitBtn1);
  EXPECT_EQ(Form1->Edit1->text().toStdString(), sample.range);
  EXPECT_EQ(RezBytes(), RezFor(sample.values));
  const Unit2::PointList step = PointsOf(*Form1->Series1);
  const Unit2::PointList curve = PointsOf(*Form1->Series2);
  ASSERT_EQ(step.size(), static_cast<std::size_t>(sample.stepPoints));
  ASSERT_EQ(curve.size(), static_cast<std::size_t>(sample.curvePoints));
  for (const Unit2::PointList* line : {&step, &curve}) {
    EXPECT_EQ(line->front().x, smallest - ChartMargin);
    EXPECT_EQ(line->back().x, largest + ChartMargin);
    EXPECT_EQ(line->back().y, FullLevel);
  }

  ClickOk(Form1->BitBtn3);
  const TStringGrid* grids[] = {Form1->StringGrid1, Form1->StringGrid2, Form1->StringGrid3};
  for (int c = 1; c <= 6; ++c) {
    SCOPED_TRACE(c);
    for (const TStringGrid* grid : grids) EXPECT_EQ(grid->Cell(c, 0).toStdString(), sample.headings[c - 1]);
    EXPECT_EQ(Form1->StringGrid1->Cell(c, 1).toInt(), sample.counts[c - 1]);
  }

  // The polygon at the interval midpoints and the histogram from the left
  // bounds, closed at 520: each in ascending x.
  ClickOk(Form1->BitBtn5);
  Unit2::PointList polygon;
  Unit2::PointList histogram;
  for (int k = 0; k < 6; ++k) {
    const double count = sample.counts[k];
    polygon.push_back({smallest + HalfWidth + IntervalWidth * k, count / SampleSize});
    histogram.push_back({smallest + IntervalWidth * k, count / IntervalWidth});
  }
  histogram.push_back({HistogramEndX, sample.counts[5] / IntervalWidth});
  EXPECT_EQ(PointsOf(*Form3->Series1), PlacedInAscendingX({polygon}));
  EXPECT_EQ(PointsOf(*Form3->Series3), PlacedInAscendingX({histogram}));

  ClickOk(Form1->Button1);
  EXPECT_EQ(Form4->Edit1->text().toStdString(), sample.mean);
  ExpectSpreadText(Form4->Edit2->text(), sample.variance);
  ExpectSpreadText(Form4->Edit3->text(), sample.stdDev);

  // Drawn, with every point far outside the fixed axes.
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form3, Form4}) EXPECT_FALSE(window->grab().isNull());
}

std::string NameOf(const testing::TestParamInfo<EdgeSample>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(, IntegerEdges, testing::ValuesIn(EdgeSamples), NameOf);

}  // namespace
