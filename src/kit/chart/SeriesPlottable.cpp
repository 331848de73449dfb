#include "kit/chart/SeriesPlottable.h"

#include "kit/chart/Series.h"

#include <QPolygonF>

namespace {

void DrawPointer(QCPPainter* painter, const SeriesPointer& pointer, const QPointF& at) {
  const double h = pointer.horizSize;
  const double v = pointer.vertSize;
  painter->drawRect(QRectF(at.x() - h, at.y() - v, 2 * h, 2 * v));
}

}  // namespace

SeriesPlottable::SeriesPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const TChartSeries& series)
    : QCPAbstractPlottable(keyAxis, valueAxis), series_(series) {
  setSelectable(QCP::stNone);
  setAntialiased(false);  // crisp one-pixel dots and level lines
}

double SeriesPlottable::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

QCPRange SeriesPlottable::getKeyRange(bool& foundRange, QCP::SignDomain) const {
  foundRange = !series_.Model().Empty();
  const SeriesBounds bounds = series_.Model().Bounds();
  return foundRange ? QCPRange(bounds.minX, bounds.maxX) : QCPRange();
}

QCPRange SeriesPlottable::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
  foundRange = !series_.Model().Empty();
  const SeriesBounds bounds = series_.Model().Bounds();
  return foundRange ? QCPRange(bounds.minY, bounds.maxY) : QCPRange();
}

double SeriesPlottable::BottomPixel() const { return valueAxis()->coordToPixel(valueAxis()->range().lower); }

// The line's corners in pixels. A stair line runs level from each point to
// the next point's x and then joins the next level vertically; both pieces
// take the colour of the point they start from.
std::vector<SeriesPlottable::Vertex> SeriesPlottable::LineVertices() const {
  const std::vector<IndexedPoint>& path = series_.Model().DrawPath();
  std::vector<Vertex> vertices;
  vertices.reserve(series_.Style().stairs ? 2 * path.size() : path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    const QPointF pixel = coordsToPixels(path[i].point.x, path[i].point.y);
    if (series_.Style().stairs && i > 0) {
      vertices.push_back({QPointF(pixel.x(), vertices.back().pixel.y()), path[i - 1].index});
    }
    vertices.push_back({pixel, path[i].index});
  }
  return vertices;
}

void SeriesPlottable::draw(QCPPainter* painter) {
  if (series_.Model().Empty()) return;
  const std::vector<Vertex> line = LineVertices();
  if (series_.Style().drawArea) DrawArea(painter, line);
  DrawLine(painter, line);
  if (series_.Style().pointer.visible) DrawPointers(painter);
}

void SeriesPlottable::DrawArea(QCPPainter* painter, const std::vector<Vertex>& line) const {
  const SeriesStyle& style = series_.Style();
  const double bottom = BottomPixel();
  if (style.areaFilled) {
    painter->setPen(Qt::NoPen);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      painter->setBrush(series_.PointColor(line[i].index));
      const QPointF& a = line[i].pixel;
      const QPointF& b = line[i + 1].pixel;
      painter->drawPolygon(QPolygonF({a, b, {b.x(), bottom}, {a.x(), bottom}}));
    }
  }
  // The area's dividing lines stand at the points themselves, not at the
  // corners a stair line adds.
  for (const IndexedPoint& point : series_.Model().DrawPath()) {
    const QPointF top = coordsToPixels(point.point.x, point.point.y);
    painter->setPen(MakePen(style.areaLinesPen, series_.PointColor(point.index)));
    painter->drawLine(top, QPointF(top.x(), bottom));
  }
}

void SeriesPlottable::DrawLine(QCPPainter* painter, const std::vector<Vertex>& line) const {
  const SeriesStyle& style = series_.Style();
  painter->setBrush(Qt::NoBrush);
  if (!style.colorEachPoint) {
    painter->setPen(MakePen(style.linePen, series_.LineColor(0)));
    QPolygonF polyline;
    polyline.reserve(static_cast<qsizetype>(line.size()));
    for (const Vertex& vertex : line) polyline << vertex.pixel;
    painter->drawPolyline(polyline);
    return;
  }
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    painter->setPen(MakePen(style.linePen, series_.LineColor(line[i].index)));
    painter->drawLine(line[i].pixel, line[i + 1].pixel);
  }
}

void SeriesPlottable::DrawPointers(QCPPainter* painter) const {
  const SeriesPointer& pointer = series_.Style().pointer;
  for (const IndexedPoint& point : series_.Model().DrawPath()) {
    const QColor color = series_.PointColor(point.index);
    painter->setPen(QPen(color.darker(150), 1));
    painter->setBrush(color);
    DrawPointer(painter, pointer, coordsToPixels(point.point.x, point.point.y));
  }
}

// The legend shows the series' colour as a filled box.
void SeriesPlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
  painter->setPen(QPen(Qt::black, 1));
  painter->setBrush(series_.SeriesColor());
  painter->drawRect(rect.adjusted(0, 1, -1, -1));
}
