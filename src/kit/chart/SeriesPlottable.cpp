#include "kit/chart/SeriesPlottable.h"

#include <algorithm>
#include <cmath>

#include <QPolygonF>

#include "kit/chart/Series.h"

namespace {

void DrawPointer(QCPPainter* painter, const SeriesPointer& pointer, const QPointF& at) {
  const double h = pointer.horizSize;
  const double v = pointer.vertSize;
  painter->drawRect(QRectF(at.x() - h, at.y() - v, 2 * h, 2 * v));
}

// The painter's clip, for skipping pieces of the drawing that lie wholly
// outside it: they would paint no pixel, so skipping them changes nothing,
// but a crowded series far past the axes' range has many of them.
class ClipTest {
 public:
  explicit ClipTest(const QPainter& painter)
      : clipping_(painter.hasClipping()), clip_(clipping_ ? painter.clipBoundingRect() : QRectF()) {}

  // Whether a piece through a and b, drawn with a pen of this width (or a
  // shape this far around them), lies wholly outside the clip.
  bool Outside(const QPointF& a, const QPointF& b, double reach) const {
    if (!clipping_) return false;
    const double margin = reach + ReachBeyondShape;
    return std::max(a.x(), b.x()) + margin < clip_.left() || std::min(a.x(), b.x()) - margin > clip_.right() ||
           std::max(a.y(), b.y()) + margin < clip_.top() || std::min(a.y(), b.y()) - margin > clip_.bottom();
  }

  // The pixel columns outside which every piece through points of one side
  // only, drawn no farther than `reach` around them, lies wholly outside the
  // clip: a point in a column left of the window has x < first + 1 <=
  // left - margin, one right of it x >= last + 1 > right + margin.
  ColumnWindow Columns(double reach) const {
    if (!clipping_) return {};
    const double margin = reach + ReachBeyondShape;
    return {PixelColumn(clip_.left() - margin) - 1, PixelColumn(clip_.right() + margin) + 1};
  }

 private:
  // Beyond a shape's own extent: the pixel its edge rounds into, and one more.
  static constexpr double ReachBeyondShape = 2;
  bool clipping_;
  QRectF clip_;
};

double PenReach(const QPen& pen) { return std::max(1.0, pen.widthF()); }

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

namespace {

// Points are thinned only when the path has this many times more points
// than the plot has pixel columns; below that every point is drawn.
constexpr std::size_t ThinAbovePointsPerColumn = 4;

// An axis' coordinate to pixel, as the axis maps it (the charts' axes are
// all linear and unreversed), without a call per point.
LinearAxisMap LinearMapOf(const QCPAxis& axis) {
  const bool horizontal = axis.orientation() == Qt::Horizontal;
  return LinearAxisMap{horizontal, axis.range().lower, axis.range().size(),
                       double(horizontal ? axis.axisRect()->width() : axis.axisRect()->height()),
                       double(horizontal ? axis.axisRect()->left() : axis.axisRect()->bottom())};
}

}  // namespace

// The series' points in pixels, read from the model once: those the line
// and area go through (thinned where crowded) and, for a series that shows
// pointers, every point, since a pointer stands at each one. With ascending
// x only the stretch over the window's columns is read, and the point on
// each side of it; except for a line drawn as one polyline, whose dashes
// run on through every point.
SeriesPlottable::Points SeriesPlottable::PointVertices(const ColumnWindow& window) const {
  const SeriesModel& model = series_.Model();
  const SeriesStyle& style = series_.Style();
  const std::size_t length = model.DrawPathLength();
  const auto columns = static_cast<std::size_t>(std::max(1, keyAxis()->axisRect()->width()));
  const bool thin = length > ThinAbovePointsPerColumn * columns;
  const bool every = style.pointer.visible;
  const bool ascending = model.GetOrder() == SeriesModel::Order::Ascending;
  const bool wholeLine = !thin && !style.colorEachPoint;
  Points points;
  // Keys run along the bottom axis, values up the left one.
  const LinearAxisMap keyPixel = LinearMapOf(*keyAxis()), valuePixel = LinearMapOf(*valueAxis());
  if (thin) {
    points.thinned = true;
    if (ascending) {
      points.kept = &summary_.Update(model, keyPixel, valuePixel, window);
    } else {
      points.line.reserve(2 * ColumnThinner::KeptPerColumn * columns);
      ThinDrawPath(model, keyPixel, valuePixel, points.line);
    }
    if (!every) return points;
  }
  const auto add = [&](const SeriesPoint& point, std::int64_t index) {
    const Vertex vertex{QPointF(keyPixel(point.x), valuePixel(point.y)), index, true};
    if (!thin) points.line.push_back(vertex);
    if (every) points.every.push_back(vertex);
  };
  if (!ascending || wholeLine || window.Whole()) {
    if (!thin) points.line.reserve(length);
    if (every) points.every.reserve(length);
    model.VisitDrawPath(add);
  } else {
    VisitDrawPathWindow(model, keyPixel, window, add);
  }
  return points;
}

// A stair line's corners in pixels: it runs level from each point to the
// next point's x and then joins the next level vertically; both pieces take
// the colour of the point they start from.
std::vector<SeriesPlottable::Vertex> SeriesPlottable::StairVertices(const std::vector<Vertex>& points) const {
  std::vector<Vertex> vertices;
  vertices.reserve(2 * points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0)
      vertices.push_back({QPointF(points[i].pixel.x(), vertices.back().pixel.y()), points[i - 1].index, false});
    vertices.push_back(points[i]);
  }
  return vertices;
}

// The farthest any piece of the drawing reaches around its points: the
// line's pen, the area's dividing lines, the pointers.
double SeriesPlottable::Reach() const {
  const SeriesStyle& style = series_.Style();
  const double pointer = std::max(style.pointer.horizSize, style.pointer.vertSize) + 1.0;
  return std::max(
      {PenReach(MakePen(style.linePen, Qt::black)), PenReach(MakePen(style.areaLinesPen, Qt::black)), pointer});
}

void SeriesPlottable::draw(QCPPainter* painter) {
  if (series_.Model().Empty()) return;
  // Pieces between points wholly to one side of the clip paint nothing and
  // are skipped anyway; the window leaves out reading them at all.
  const ColumnWindow window = plain_ ? ColumnWindow{} : ClipTest(*painter).Columns(Reach());
  const Points points = PointVertices(window);
  // A line without stairs goes through the points as they are, kept summary
  // and all, with no copy.
  const std::vector<Vertex> stairs = series_.Style().stairs ? StairVertices(points.Line()) : std::vector<Vertex>();
  const std::vector<Vertex>& line = series_.Style().stairs ? stairs : points.Line();
  if (series_.Style().drawArea) DrawArea(painter, line, points.Line());
  DrawLine(painter, line, points.thinned);
  if (series_.Style().pointer.visible) DrawPointers(painter, points.every);
}

void SeriesPlottable::DrawArea(QCPPainter* painter, const std::vector<Vertex>& line,
                               const std::vector<Vertex>& points) const {
  const SeriesStyle& style = series_.Style();
  const double bottom = BottomPixel();
  const ClipTest clip(*painter);
  if (style.areaFilled) {
    painter->setPen(Qt::NoPen);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      const QPointF& a = line[i].pixel;
      const QPointF& b = line[i + 1].pixel;
      if (clip.Outside(QPointF(a.x(), std::min({a.y(), b.y(), bottom})),
                       QPointF(b.x(), std::max({a.y(), b.y(), bottom})), 0)) {
        continue;
      }
      painter->setBrush(series_.PointColor(line[i].index));
      painter->drawPolygon(QPolygonF({a, b, {b.x(), bottom}, {a.x(), bottom}}));
    }
  }
  // The area's dividing lines stand at the points themselves, not at the
  // corners a stair line adds.
  const double linesReach = PenReach(MakePen(style.areaLinesPen, Qt::black));
  for (const Vertex& point : points) {
    if (clip.Outside(point.pixel, QPointF(point.pixel.x(), bottom), linesReach)) continue;
    painter->setPen(MakePen(style.areaLinesPen, series_.PointColor(point.index)));
    painter->drawLine(point.pixel, QPointF(point.pixel.x(), bottom));
  }
}

// Where the line is thinned, each of its pixel columns is crossed by many
// passes of the full line, whose dots or dashes fill the column between its
// lowest and highest point: the thinned line is drawn solid to match, and as
// separate segments, since one self-overlapping outline of a wide pen costs
// far more to fill than its pieces.
void SeriesPlottable::DrawLine(QCPPainter* painter, const std::vector<Vertex>& line, bool thinned) const {
  const SeriesStyle& style = series_.Style();
  painter->setBrush(Qt::NoBrush);
  const auto penFor = [&](std::int64_t index) {
    QPen pen = MakePen(style.linePen, series_.LineColor(index));
    if (thinned && pen.style() != Qt::NoPen) pen.setStyle(Qt::SolidLine);
    return pen;
  };
  // Separate pieces outside the clip are skipped; a polyline is drawn
  // whole, since its dashes run on from one piece to the next.
  const ClipTest clip(*painter);
  const double reach = PenReach(penFor(0));
  if (!style.colorEachPoint) {
    painter->setPen(penFor(0));
    if (thinned) {
      QList<QLineF> lines;
      lines.reserve(static_cast<qsizetype>(line.size()));
      for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (!clip.Outside(line[i].pixel, line[i + 1].pixel, reach))
          lines.append(QLineF(line[i].pixel, line[i + 1].pixel));
      }
      painter->drawLines(lines);
      return;
    }
    QPolygonF polyline;
    polyline.reserve(static_cast<qsizetype>(line.size()));
    for (const Vertex& vertex : line) polyline << vertex.pixel;
    painter->drawPolyline(polyline);
    return;
  }
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (clip.Outside(line[i].pixel, line[i + 1].pixel, reach)) continue;
    painter->setPen(penFor(line[i].index));
    painter->drawLine(line[i].pixel, line[i + 1].pixel);
  }
}

void SeriesPlottable::DrawPointers(QCPPainter* painter, const std::vector<Vertex>& points) const {
  const SeriesPointer& pointer = series_.Style().pointer;
  const ClipTest clip(*painter);
  const double reach = std::max(pointer.horizSize, pointer.vertSize) + 1.0;  // the rectangle and its outline
  for (const Vertex& point : points) {
    if (clip.Outside(point.pixel, point.pixel, reach)) continue;
    const QColor color = series_.PointColor(point.index);
    painter->setPen(QPen(color.darker(150), 1));
    painter->setBrush(color);
    DrawPointer(painter, pointer, point.pixel);
  }
}

// The legend shows the series' colour as a filled box.
void SeriesPlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
  painter->setPen(QPen(Qt::black, 1));
  painter->setBrush(series_.SeriesColor());
  painter->drawRect(rect.adjusted(0, 1, -1, -1));
}
