// The words a screen reader says for a chart, and the legend drawn whole.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QWidget>
#include <qcustomplot.h>

#include "kit/chart/Chart.h"
#include "kit/chart/ChartDescription.h"
#include "kit/chart/Series.h"

namespace {

TEST(ChartDescription, PointCountsTakeTheRussianPluralForm) {
  const struct {
    std::int64_t count;
    const char* text;
  } cases[] = {{0, "0 точек"},     {1, "1 точка"},     {2, "2 точки"},       {4, "4 точки"},
               {5, "5 точек"},     {11, "11 точек"},   {12, "12 точек"},     {14, "14 точек"},
               {21, "21 точка"},   {22, "22 точки"},   {25, "25 точек"},     {101, "101 точка"},
               {111, "111 точек"}, {112, "112 точек"}, {1002, "1002 точки"}, {3000000000, "3000000000 точек"}};
  for (const auto& c : cases) EXPECT_EQ(PointCountText(c.count), QString::fromUtf8(c.text)) << c.count;
}

TEST(ChartDescription, RangeEndsShareTheDecimalsOfTheMorePreciseEnd) {
  const struct {
    double low, high;
    const char* text;
  } cases[] = {
      {300, 500, "от 300 до 500"},        {0.03, 0.3, "от 0.03 до 0.30"},   // 0.3 takes the two decimals of 0.03
      {0.075, 0.75, "от 0.075 до 0.750"}, {-0.0, 100, "от 0 до 100"},       // minus zero reads as zero
      {-50, -10.5, "от -50.0 до -10.5"},  {0.1 + 0.2, 1, "от 0.3 до 1.0"},  // six significant digits at most
      {1e-7, 2e9, "от 1e-07 до 2e+09"},                                     // too small or large for plain decimals
  };
  for (const auto& c : cases) EXPECT_EQ(RangeText(c.low, c.high), QString::fromUtf8(c.text)) << c.text;
}

TEST(ChartDescription, TellsTitleSeriesPointsRangesAndNoteThroughTheAccessibleInterface) {
  QWidget window;
  TChart chart(&window);
  chart.SetTitle({QStringLiteral("Гистограмма")});
  chart.SetNumbersNote(QStringLiteral("Числа — в таблицах."));
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&chart);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::Chart);
  EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("Гистограмма. Числа — в таблицах."));

  auto* series = chart.AddSeries<TLineSeries>();
  series->SetTitle(QStringLiteral("f*(x^j)"));
  EXPECT_EQ(reader->text(QAccessible::Description),
            QStringLiteral("Гистограмма: f*(x^j), 0 точек. Числа — в таблицах."));
  series->AddXY(520, 0.5);
  series->AddXY(280, 0.25);
  EXPECT_EQ(reader->text(QAccessible::Description),
            QStringLiteral("Гистограмма: f*(x^j), 2 точки, x от 280 до 520, y от 0.25 до 0.50. Числа — в таблицах."));
}

// The legend's frame ends inside the plot: its right line is drawn.
TEST(ChartLegend, LiesWhollyInsideTheChart) {
  QWidget window;
  TChart chart(&window);
  chart.resize(353, 449);
  for (const char* title : {"Point", "P*j(x)"}) {
    auto* series = chart.AddSeries<TLineSeries>();
    series->SetTitle(QString::fromLatin1(title));
    series->AddXY(300, 1);
  }
  chart.Refresh();
  const QRect legend = chart.Plot()->legend->outerRect();
  ASSERT_TRUE(legend.isValid());
  // The frame's right line runs down the column just past the legend's
  // rectangle, which must still be the plot's.
  const int frameColumn = legend.x() + legend.width();
  EXPECT_LT(frameColumn, chart.Plot()->width());
  const QImage image = chart.Plot()->toPixmap().toImage();
  int dark = 0;
  for (int y = legend.top() + 2; y < legend.bottom() - 2; ++y) dark += qGray(image.pixel(frameColumn, y)) < 96;
  EXPECT_GT(dark, legend.height() / 2);
}

}  // namespace
