// Draws one series in a QCustomPlot. It reads the series' own point list at
// draw time, once per replot and in place, so appending points never copies
// them into the plot, and it draws the model's draw path: every distinct
// place once, in series order, however many coincident points the series
// holds. Where far more points than pixels fall on the plot, a pixel column
// that many points share is drawn through its first, lowest, highest and
// last point, which covers the same pixels as the line through them all;
// that summary is kept between replots and redone only where points came.
#pragma once

#include <qcustomplot.h>

#include "kit/chart/ColumnSummary.h"

class TChartSeries;

class SeriesPlottable : public QCPAbstractPlottable {
 public:
  SeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const TChartSeries& series);

  // Plain drawing reads every point, even those whose pieces lie wholly
  // outside the clip and are skipped: the drawing that the windowed one,
  // the default, must match pixel for pixel.
  void SetPlainDrawing(bool plain) { plain_ = plain; }

  double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
  QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
  QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                         const QCPRange& inKeyRange = QCPRange()) const override;

 protected:
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

 private:
  using Vertex = PlotVertex;
  struct Points {
    std::vector<Vertex> line;                   // what the line and the area go through
    const std::vector<Vertex>* kept = nullptr;  // the summary's line instead, when it has one
    std::vector<Vertex> every;                  // every point, where pointers need them
    bool thinned = false;
    const std::vector<Vertex>& Line() const { return kept ? *kept : line; }
  };
  Points PointVertices(const ColumnWindow& window) const;
  double Reach() const;
  std::vector<Vertex> StairVertices(const std::vector<Vertex>& points) const;
  void DrawArea(QCPPainter* painter, const std::vector<Vertex>& line, const std::vector<Vertex>& points) const;
  void DrawLine(QCPPainter* painter, const std::vector<Vertex>& line, bool thinned) const;
  void DrawPointers(QCPPainter* painter, const std::vector<Vertex>& points) const;
  double BottomPixel() const;

  const TChartSeries& series_;
  bool plain_ = false;
  // Kept between replots: a crowded series' thinned line, redone where
  // points were appended while the axes stay as they were.
  mutable ColumnSummary summary_;
};
