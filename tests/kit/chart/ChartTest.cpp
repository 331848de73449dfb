// What a chart shows: axis ranges and label steps, legend lines, and the
// lines its series draw.
#include <gtest/gtest.h>
#include <memory>

#include <QImage>
#include <QWidget>
#include <qcustomplot.h>

#include "kit/chart/Chart.h"
#include "kit/chart/ChartPalette.h"
#include "kit/chart/Series.h"
#include "kit/chart/SeriesPlottable.h"

namespace {

// Builds charts on windows that are not shown, gives them points, styles and axes, calls Refresh,
// and reads the result from the plot's axes and legend or from the pixels of a rendered image.
// Fixed ranges give a sampled point a known place, and ColourAt turns its axis units into pixels.
// Tests that run through a table make new charts for each case, since points would otherwise add
// up. The last test grows two like charts side by side and compares whole images.
ChartAxis FixedAxis(double minimum, double maximum, double increment) {
  ChartAxis axis;
  // All three flags go off, so that a caller can hand a single end back to fitting by setting its
  // flag afterwards.
  axis.automatic = axis.automaticMinimum = axis.automaticMaximum = false;
  axis.minimum = minimum;
  axis.maximum = maximum;
  axis.increment = increment;
  return axis;
}

class ChartTest : public testing::Test {
 protected:
  ChartTest() : chart_(&window_) { chart_.resize(400, 300); }

  QCPAxis* Bottom() const { return chart_.Plot()->xAxis; }
  QCPAxis* Left() const { return chart_.Plot()->yAxis; }

  // Declared before chart_, so it exists when the chart takes it as parent and is destroyed after
  // the chart. In the other order the window would delete a child that is a member, not a heap
  // object.
  QWidget window_;
  TChart chart_;
};

TEST_F(ChartTest, FixedAxesKeepTheirRangeAndLabelEveryIncrement) {
  TLineSeries& series = *chart_.AddSeries<TLineSeries>();
  series.AddXY(100, 500);  // far outside both ranges
  chart_.SetAxis(AxisSide::Bottom, FixedAxis(270, 530, 40));
  chart_.SetAxis(AxisSide::Left, FixedAxis(0, 100, 20));
  chart_.Refresh();
  EXPECT_EQ(Bottom()->range(), QCPRange(270, 530));
  EXPECT_EQ(Left()->range(), QCPRange(0, 100));
  // Labels stand at multiples of the increment, not at steps counted from the minimum: from 270 to
  // 530 by 40 the first is 7 * 40 = 280 and the last 13 * 40 = 520.
  EXPECT_EQ(Bottom()->tickVector(), (QVector<double>{280, 320, 360, 400, 440, 480, 520}));
  EXPECT_EQ(Left()->tickVector(), (QVector<double>{0, 20, 40, 60, 80, 100}));
}

TEST_F(ChartTest, FittedEndsFollowTheDataOfEverySeries) {
  ChartAxis maximumFitted = FixedAxis(0, 0, 0);
  maximumFitted.automaticMaximum = true;
  ChartAxis automatic;  // both ends fitted
  const struct {
    const char* name;
    ChartAxis left;
    std::vector<QPointF> first, second;
    // The fit spans both series: in the first case 0.3 comes from the first series and beats 0.25,
    // in the second -2 comes from the first and 7 from the second. With no data, or zeros alone,
    // the range would have no width, so it becomes 0 to 1.
    QCPRange expected;
  } cases[] = {
      {"maximum fitted", maximumFitted, {{300, 0.05}, {340, 0.3}}, {{380, 0.25}}, {0, 0.3}},
      {"automatic", automatic, {{300, -2}, {340, 0.3}}, {{380, 7}}, {-2, 7}},
      {"no data keeps the fixed end and a span of one", maximumFitted, {}, {}, {0, 1}},
      {"all zero", maximumFitted, {{300, 0}}, {{340, 0}}, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    TChart chart(&window);
    TLineSeries& first = *chart.AddSeries<TLineSeries>();
    TLineSeries& second = *chart.AddSeries<TLineSeries>();
    for (const QPointF& p : c.first) first.AddXY(p.x(), p.y());
    for (const QPointF& p : c.second) second.AddXY(p.x(), p.y());
    chart.SetAxis(AxisSide::Left, c.left);
    chart.Refresh();
    EXPECT_EQ(chart.Plot()->yAxis->range(), c.expected);
  }
}

TEST_F(ChartTest, FittedAxesLeaveRoomForPointers) {
  TLineSeries& series = *chart_.AddSeries<TLineSeries>();
  SeriesStyle style;
  style.pointer.visible = true;
  series.SetStyle(style);
  series.AddXY(300, 0);
  series.AddXY(500, 1);
  chart_.Refresh();
  // The data alone spans 300 to 500 and 0 to 1, so the strict comparisons fail if no margin is
  // added for the pointers.
  EXPECT_LT(Bottom()->range().lower, 300);
  EXPECT_GT(Bottom()->range().upper, 500);
  EXPECT_GT(Left()->range().upper, 1);
}

TEST_F(ChartTest, LegendLinesFollowTheLegendStyle) {
  ChartLegend hidden;
  hidden.visible = false;
  ChartLegend lastValues;
  lastValues.style = LegendStyle::LastValues;
  const struct {
    const char* name;
    ChartLegend legend;
    int series;
    // Serves two checks, the texts the chart reports and the names in the plot's legend. An empty
    // list therefore means that no legend item exists, not just that the legend is out of sight.
    QStringList expected;
  } cases[] = {
      {"default, one series: no legend", {}, 1, {}},
      {"default, two series: their titles", {}, 2, {"Point", "P*j(x)"}},
      {"last values", lastValues, 2, {"0.00475", "0.25"}},
      {"hidden", hidden, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    TChart chart(&window);
    TLineSeries& first = *chart.AddSeries<TLineSeries>();
    first.SetTitle("Point");
    first.AddXY(530, 0.00475);
    first.AddXY(520, 0.5);  // appended last, but 530 is the last point
    if (c.series == 2) {
      TFastLineSeries* second = chart.AddSeries<TFastLineSeries>();
      second->SetTitle("P*j(x)");
      second->AddXY(300, 0.25);
    }
    chart.SetLegend(c.legend);
    // Read before any Refresh, so the texts must follow from the series and the legend style
    // alone.
    EXPECT_EQ(chart.LegendTexts(), c.expected);
    chart.Refresh();
    QStringList shown;
    for (int i = 0; i < chart.Plot()->legend->itemCount(); ++i) {
      // The cast is unchecked and holds only while every legend item belongs to a plottable.
      shown << static_cast<QCPPlottableLegendItem*>(chart.Plot()->legend->item(i))->plottable()->name();
    }
    EXPECT_EQ(shown, c.expected);
  }
}

// Renders the chart and reads the colour at a point given in axis units.
QColor ColourAt(const TChart& chart, double x, double y) {
  // Each call renders the chart again. The conversion below uses the axes' current ranges, so
  // Refresh has to come first for the sampled place to match the data.
  const QImage image = chart.Plot()->toPixmap().toImage();
  return image.pixelColor(qRound(chart.Plot()->xAxis->coordToPixel(x)), qRound(chart.Plot()->yAxis->coordToPixel(y)));
}

// Both axes from 0 to 10, without grid lines that could be mistaken for data.
void PlainAxes(TChart& chart) {
  ChartAxis axis = FixedAxis(0, 10, 0);
  axis.gridPen.visible = false;
  chart.SetAxis(AxisSide::Bottom, axis);
  chart.SetAxis(AxisSide::Left, axis);
}

TEST(ChartPixels, StairsRunLevelToTheNextPointThenRise) {
  const QColor red(Qt::red);
  const struct {
    const char* name;
    bool stairs;
    // One sample for each way from (2, 2) to (8, 8): (5, 2) lies on the level run, (8, 5) on the
    // rise at the end, and (5, 5) on the straight line between the points.
    bool onLevel, onRise, onDiagonal;
  } cases[] = {
      {"stairs", true, true, true, false},
      {"straight", false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    TChart chart(&window);
    chart.resize(400, 300);
    PlainAxes(chart);
    TLineSeries& series = *chart.AddSeries<TLineSeries>();
    series.SetSeriesColor(red);
    SeriesStyle style;
    style.stairs = c.stairs;
    // The colour is compared exactly, and ColourAt rounds to whole pixels; a wider line keeps the
    // sample off its blended edges.
    style.linePen.width = 3;
    series.SetStyle(style);
    series.AddXY(2, 2);
    series.AddXY(8, 8);
    chart.Refresh();
    EXPECT_EQ(ColourAt(chart, 5, 2) == red, c.onLevel);
    EXPECT_EQ(ColourAt(chart, 8, 5) == red, c.onRise);
    EXPECT_EQ(ColourAt(chart, 5, 5) == red, c.onDiagonal);
  }
}

TEST_F(ChartTest, EachPointColoursTheLineFromItInItsPaletteColour) {
  PlainAxes(chart_);
  TLineSeries& series = *chart_.AddSeries<TLineSeries>();
  SeriesStyle style;
  style.colorEachPoint = true;
  style.linePen.width = 3;
  series.SetStyle(style);
  for (double x : {1.0, 5.0, 9.0}) series.AddXY(x, 5);
  chart_.Refresh();
  // The points at x = 1, 5 and 9 have indices 0, 1 and 2. x = 3 lies on the line from point 0 and
  // x = 7 on the line from point 1; point 2 starts no line.
  EXPECT_EQ(ColourAt(chart_, 3, 5), PaletteColor(0));
  EXPECT_EQ(ColourAt(chart_, 7, 5), PaletteColor(1));
}

// Series that pile up run after run, most points far past the fixed
// bottom axis (and some before it), drawn through the window of columns
// that can reach the plot: pixel for pixel the plain drawing, which reads
// every point, at each drawing as the points come, crowded or not.
TEST(ChartPixels, WindowedDrawingIsThePlainDrawing) {
  ChartPen smallDots;
  smallDots.smallDots = true;
  ChartPen dashDotDot;
  dashDotDot.style = Qt::DashDotDotLine;
  dashDotDot.smallDots = true;
  ChartPen wide;
  wide.width = 2;
  const struct {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and get both pens as arguments,
    // whether they use them or not.
    void (*style)(SeriesStyle&, const ChartPen&, const ChartPen&);
  } cases[] = {
      {"points coloured, area lines",
       [](SeriesStyle& s, const ChartPen&, const ChartPen& lines) {
         s.colorEachPoint = true, s.drawArea = true, s.areaLinesPen = lines;
       }},
      {"plain line", [](SeriesStyle&, const ChartPen&, const ChartPen&) {}},
      {"dotted line, area lines, pointers",
       [](SeriesStyle& s, const ChartPen& dots, const ChartPen&) {
         s.linePen = dots, s.drawArea = true, s.areaLinesPen = dots, s.pointer.visible = true;
         s.pointer.horizSize = s.pointer.vertSize = 2;
       }},
      {"stairs", [](SeriesStyle& s, const ChartPen&, const ChartPen&) { s.stairs = true; }},
      {"filled area", [](SeriesStyle& s, const ChartPen&,
                         const ChartPen&) { s.drawArea = true, s.areaFilled = true, s.colorEachPoint = true; }},
  };
  for (const auto& c : cases) {
    for (const ChartPen& pen : {ChartPen(), wide}) {
      SCOPED_TRACE(std::string(c.name) + (pen.width > 1 ? ", wide pen" : ""));
      QWidget window;
      TChart windowed(&window), plain(&window);
      for (TChart* chart : {&windowed, &plain}) {
        chart->resize(300, 220);
        chart->SetAxis(AxisSide::Bottom, FixedAxis(270, 530, 40));
        chart->SetAxis(AxisSide::Left, FixedAxis(0, 100, 20));
        TLineSeries& series = *chart->AddSeries<TLineSeries>();
        SeriesStyle style;
        c.style(style, smallDots, dashDotDot);
        // A line of small dots keeps the width its pen came with, so the dotted case draws the
        // same in both pen passes.
        if (!style.linePen.smallDots) style.linePen.width = pen.width;
        series.SetStyle(style);
      }
      // The count comes from one chart and the index goes into the other, which works because both
      // were given the same series. This switch is the only difference between the two.
      for (int i = 0; i < windowed.Plot()->plottableCount(); ++i)
        static_cast<SeriesPlottable*>(plain.Plot()->plottable(i))->SetPlainDrawing(true);
      // Run k: a step function of 40 values from 280 + 3 (k mod 30) on, some
      // at one x, inside the bottom axis; and a point far before and far past
      // it, so that lines cross the plot from beyond either end.
      for (int run = 0; run < 200; ++run) {
        for (TChart* chart : {&windowed, &plain}) {
          TChartSeries& series = *chart->Series().front();
          // x falls by one with each run, from 100 to -99, so each of these points sorts ahead of
          // all the earlier ones.
          series.AddXY(100 - run, run % 100);
          for (int i = 0; i < 40; ++i) {
            // The largest x is 280 + 87 + 132 + 0.5 = 499.5, still short of the axis end at 530.
            // Values repeat within a run: i = 2 and i = 25 both give an offset of 30.
            const double x = 280 + 3 * (run % 30) + (i * 37 % 23) * 6 + (i % 3 == 0 ? 0.5 : 0);
            // Since 61 and 40 share no factor, i * 61 % 40 takes each value from 0 to 39 once. The
            // pairs are thus steps of 2.5 that together cover the left axis from 0 to 100.
            series.AddXY(x, (i * 61 % 40) * 2.5);
            series.AddXY(x, (i * 61 % 40 + 1) * 2.5);
          }
          series.AddXY(2000 + run, (run * 7) % 100);
        }
        // Draws at runs 0, 23, 46 and so on to 184, then at the last one. Points pile up in
        // between, so later drawings start from whatever the earlier ones left behind.
        if (run % 23 != 0 && run != 199) continue;
        windowed.Refresh();
        plain.Refresh();
        const QImage drawn = windowed.Plot()->toPixmap().toImage();
        // ASSERT leaves the whole test at the first drawing that differs, with the run and the
        // case in the message.
        ASSERT_TRUE(drawn == plain.Plot()->toPixmap().toImage()) << "run " << run;
      }
    }
  }
}

}  // namespace
