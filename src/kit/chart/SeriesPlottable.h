// Draws one series in a QCustomPlot. It reads the series' own point list at
// draw time, so appending points never copies them into the plot, and it
// draws the model's draw path: every distinct place once, in series order,
// however many coincident points the series holds.
#pragma once

#include <qcustomplot.h>

class TChartSeries;

class SeriesPlottable : public QCPAbstractPlottable {
 public:
  SeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const TChartSeries& series);

  double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
  QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
  QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                         const QCPRange& inKeyRange = QCPRange()) const override;

 protected:
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

 private:
  struct Vertex {
    QPointF pixel;
    std::int64_t index;  // the series index whose colour the line from here takes
  };
  std::vector<Vertex> LineVertices() const;
  void DrawArea(QCPPainter* painter, const std::vector<Vertex>& line) const;
  void DrawLine(QCPPainter* painter, const std::vector<Vertex>& line) const;
  void DrawPointers(QCPPainter* painter) const;
  double BottomPixel() const;

  const TChartSeries& series_;
};
