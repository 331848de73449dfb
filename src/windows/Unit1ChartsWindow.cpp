// The charts window command: shows the charts window and appends the
// polygon and the histogram of the grouping as the last commands left it.
#include <cstddef>
#include <cstdint>

#include "core/PolygonAndHistogramPoints.h"
#include "core/Unit2.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "windows/ChartTexts.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

// It reads no file: the smallest value is the last sorted sample's, the
// table the last tables command's, so the two may come from different
// samples.
void TForm1::BitBtn5Click(QObject* /*Sender*/) {
  TForm3& Form3 = *windows_.Form3;
  Form3.Show();
  const Unit2::PolygonAndHistogramPoints points =
      Unit2::BuildPolygonAndHistogramPoints(sample_.SortedGrid[0][0], sample_.IntervalTable);
  for (std::size_t k = 0; k < points.PolygonPoints.size(); ++k) {
    const Unit2::Point& polygon = points.PolygonPoints[k];
    const Unit2::Point& histogram = points.HistogramPoints[k];
    Form3.Series1->AddXY(polygon.x, polygon.y);  // Series2 gets its copy
    Form3.Series3->AddXY(histogram.x, histogram.y);
  }
  const Unit2::Point& closing = points.HistogramPoints.back();
  Form3.Series3->AddXY(closing.x, closing.y);
  SayChartsWindowFindings();
  const std::int32_t smallest = sample_.SortedGrid[0][0];
  Form3.Chart1->SetDataText(PolygonChartText(smallest, sample_.IntervalTable, chartsWindowSamples_.Samples));
  Form3.Chart2->SetDataText(HistogramChartText(smallest, sample_.IntervalTable, chartsWindowSamples_.Samples));
}
