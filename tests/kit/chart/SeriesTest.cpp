// Series as the windows use them: appending points, their order, and the
// DataSource link.
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include <QWidget>

#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"

namespace {

std::vector<QPointF> PointsOf(std::initializer_list<QPointF> points) { return points; }

TEST(Series, AppendedPointsTakeTheirPlaceByX) {
  const struct {
    const char* name;
    SeriesModel::Order order;
    std::vector<int> indices;
    std::vector<QPointF> points;
  } cases[] = {
      // (300, 3) follows the older (300, 1); (330, 5) and the closing
      // (520, 6) go before the larger x values already there.
      {"ascending",
       SeriesModel::Order::Ascending,
       {0, 1, 1, 3, 2, 4},
       PointsOf({{300, 1}, {300, 3}, {330, 5}, {340, 2}, {520, 6}, {530, 4}})},
      {"append order",
       SeriesModel::Order::AppendOrder,
       {0, 1, 2, 3, 4, 5},
       PointsOf({{300, 1}, {340, 2}, {300, 3}, {530, 4}, {330, 5}, {520, 6}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    TChart chart(&window);
    TLineSeries& series = *chart.AddSeries<TLineSeries>();
    series.SetXOrder(c.order);
    std::vector<int> indices;
    for (const QPointF& p : PointsOf({{300, 1}, {340, 2}, {300, 3}, {530, 4}, {330, 5}, {520, 6}})) {
      indices.push_back(series.AddXY(p.x(), p.y()));
    }
    EXPECT_EQ(indices, c.indices);
    EXPECT_EQ(series.Points(), c.points);
    EXPECT_EQ(series.Count(), 6);
    EXPECT_EQ(series.Point(2), c.points[2]);
    // The last value is that of the last point in series order.
    EXPECT_EQ(series.LastYValue(), c.points.back().y());
  }
}

TEST(Series, DataSourceCopiesEveryPointAppendedToTheSource) {
  QWidget window;
  TChart chart(&window);
  TAreaSeries& polygon = *chart.AddSeries<TAreaSeries>();
  TFastLineSeries& copy = *chart.AddSeries<TFastLineSeries>();
  TFastLineSeries& copyOfCopy = *chart.AddSeries<TFastLineSeries>();
  polygon.AddXY(300, 0.05);
  copy.SetDataSource(&polygon);  // takes what the source holds already
  copyOfCopy.SetDataSource(&copy);
  polygon.AddXY(340, 0.15);
  polygon.AddXY(300, 0.05);
  EXPECT_EQ(copy.Points(), polygon.Points());
  EXPECT_EQ(copyOfCopy.Points(), polygon.Points());
  EXPECT_EQ(copy.DataSource(), &polygon);

  copy.AddXY(500, 1);  // a copy's own points do not flow back
  EXPECT_EQ(polygon.Count(), 3);
  EXPECT_EQ(copyOfCopy.Count(), 4);

  EXPECT_THROW(polygon.SetDataSource(&copyOfCopy), std::invalid_argument);
  EXPECT_THROW(polygon.SetDataSource(&polygon), std::invalid_argument);
  EXPECT_EQ(polygon.DataSource(), nullptr);
}

TEST(Series, DeletingTheChartTakesLinkedSeriesWithIt) {
  QWidget window;
  auto* chart = new TChart(&window);
  auto* source = chart->AddSeries<TLineSeries>();
  auto* copy = chart->AddSeries<TLineSeries>();
  copy->SetDataSource(source);
  source->AddXY(1, 1);
  EXPECT_EQ(copy->Count(), 1);
  delete chart;  // series and their links go with it, whatever the order
}

}  // namespace
