// Tick labels use "." as the decimal point whatever the user's locale, like
// the program's other numbers.
#include <gtest/gtest.h>

#include <QLocale>
#include <QWidget>
#include <qcustomplot.h>

#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"

namespace {

// Makes German the default locale around each test, refreshes a chart and reads back the tick
// label strings of both axes, which must show a point and no comma.
class GermanLocale : public testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  void TearDown() override { QLocale::setDefault(previous_); }
  // Constructed before SetUp runs, so it holds the default locale of that moment, which TearDown
  // puts back.
  QLocale previous_;
};

TEST_F(GermanLocale, TickLabelsUseAPoint) {
  ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
  QWidget window;
  TChart chart(&window);
  chart.resize(400, 300);
  TLineSeries& series = *chart.AddSeries<TLineSeries>();
  series.AddXY(0.25, 0.5);
  series.AddXY(1.75, 0.75);  // both axes fitted: fractional ticks
  chart.Refresh();
  for (QCPAxis* axis : {chart.Plot()->xAxis, chart.Plot()->yAxis}) {
    const QVector<QString> labels = axis->tickVectorLabels();
    ASSERT_FALSE(labels.isEmpty());
    // Whole-number labels would pass the comma check without proving anything, so each axis needs
    // at least one fraction.
    bool fractional = false;
    for (const QString& label : labels) {
      EXPECT_FALSE(label.contains(QLatin1Char(','))) << label.toStdString();
      fractional = fractional || label.contains(QLatin1Char('.'));
    }
    EXPECT_TRUE(fractional);
  }
}

}  // namespace
