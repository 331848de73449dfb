#include "kit/chart/SeriesPlottable.h"

#include "kit/chart/Series.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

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

namespace {

// Points are thinned only when the path has this many times more points
// than the plot has pixel columns; below that every point is drawn.
constexpr std::size_t ThinAbovePointsPerColumn = 4;
// A column of up to this many points is drawn through all of them.
constexpr int KeptPerColumn = 4;

// Collects the points of one pixel column and hands on the ones that draw
// it: all of them when few, else the first, the lowest and the highest (in
// the order they came) and the last.
template <class Vertex>
class ColumnThinner {
 public:
  explicit ColumnThinner(std::vector<Vertex>& out) : out_(out) {}

  void Add(const Vertex& vertex) {
    const double column = std::floor(vertex.pixel.x());
    if (count_ > 0 && column != column_) Flush();
    column_ = column;
    if (count_ < KeptPerColumn) kept_[count_] = vertex;
    if (count_ == 0 || vertex.pixel.y() < top_.pixel.y()) top_ = vertex, topAt_ = count_;
    if (count_ == 0 || vertex.pixel.y() > bottom_.pixel.y()) bottom_ = vertex, bottomAt_ = count_;
    last_ = vertex;
    ++count_;
  }

  void Flush() {
    if (count_ <= KeptPerColumn) {
      out_.insert(out_.end(), kept_, kept_ + count_);
    } else {
      out_.push_back(kept_[0]);
      const bool topFirst = topAt_ < bottomAt_;
      for (const auto& [vertex, at] : {topFirst ? std::pair{top_, topAt_} : std::pair{bottom_, bottomAt_},
                                      topFirst ? std::pair{bottom_, bottomAt_} : std::pair{top_, topAt_}}) {
        if (at != 0 && at != count_ - 1) out_.push_back(vertex);
      }
      out_.push_back(last_);
    }
    count_ = 0;
  }

 private:
  std::vector<Vertex>& out_;
  double column_ = 0;
  int count_ = 0;
  Vertex kept_[KeptPerColumn]{};
  Vertex top_{}, bottom_{}, last_{};
  int topAt_ = 0, bottomAt_ = 0;
};

// An axis' coordinate to pixel, as the axis computes it for a linear,
// unreversed scale, the same operations in the same order (so the same
// pixels), without a call per point; other scales go through the axis.
class AxisMap {
 public:
  explicit AxisMap(const QCPAxis& axis)
      : axis_(axis),
        direct_(axis.scaleType() == QCPAxis::stLinear && !axis.rangeReversed()),
        horizontal_(axis.orientation() == Qt::Horizontal),
        lower_(axis.range().lower),
        size_(axis.range().size()),
        length_(horizontal_ ? axis.axisRect()->width() : axis.axisRect()->height()),
        origin_(horizontal_ ? axis.axisRect()->left() : axis.axisRect()->bottom()) {}

  double operator()(double value) const {
    if (!direct_) return axis_.coordToPixel(value);
    return horizontal_ ? (value - lower_) / size_ * length_ + origin_ : origin_ - (value - lower_) / size_ * length_;
  }

 private:
  const QCPAxis& axis_;
  bool direct_, horizontal_;
  double lower_, size_, length_, origin_;
};

}  // namespace

// The series' points in pixels, read from the model once: those the line
// and area go through (thinned where crowded) and, for a series that shows
// pointers, every point, since a pointer stands at each one.
SeriesPlottable::Points SeriesPlottable::PointVertices() const {
  const SeriesModel& model = series_.Model();
  const SeriesStyle& style = series_.Style();
  const std::size_t length = model.DrawPathLength();
  const auto columns = static_cast<std::size_t>(std::max(1, keyAxis()->axisRect()->width()));
  const bool thin = length > ThinAbovePointsPerColumn * columns;
  const bool every = style.pointer.visible;
  Points points;
  points.line.reserve(thin ? 2 * KeptPerColumn * columns : length);
  if (every) points.every.reserve(length);
  ColumnThinner<Vertex> thinner(points.line);
  // Keys run along the bottom axis, values up the left one.
  const AxisMap keyPixel(*keyAxis()), valuePixel(*valueAxis());
  model.VisitDrawPath([&](const SeriesPoint& point, std::int64_t index) {
    const Vertex vertex{QPointF(keyPixel(point.x), valuePixel(point.y)), index, true};
    if (thin) {
      thinner.Add(vertex);
    } else {
      points.line.push_back(vertex);
    }
    if (every) points.every.push_back(vertex);
  });
  if (thin) thinner.Flush();
  points.thinned = thin;
  return points;
}

// The line's corners in pixels. A stair line runs level from each point to
// the next point's x and then joins the next level vertically; both pieces
// take the colour of the point they start from.
std::vector<SeriesPlottable::Vertex> SeriesPlottable::LineVertices(const std::vector<Vertex>& points) const {
  if (!series_.Style().stairs) return points;
  std::vector<Vertex> vertices;
  vertices.reserve(2 * points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) vertices.push_back({QPointF(points[i].pixel.x(), vertices.back().pixel.y()), points[i - 1].index, false});
    vertices.push_back(points[i]);
  }
  return vertices;
}

void SeriesPlottable::draw(QCPPainter* painter) {
  if (series_.Model().Empty()) return;
  const Points points = PointVertices();
  const std::vector<Vertex> line = LineVertices(points.line);
  if (series_.Style().drawArea) DrawArea(painter, line, points.line);
  DrawLine(painter, line, points.thinned);
  if (series_.Style().pointer.visible) DrawPointers(painter, points.every);
}

void SeriesPlottable::DrawArea(QCPPainter* painter, const std::vector<Vertex>& line,
                               const std::vector<Vertex>& points) const {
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
  for (const Vertex& point : points) {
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
  if (!style.colorEachPoint) {
    painter->setPen(penFor(0));
    if (thinned) {
      QList<QLineF> lines;
      lines.reserve(static_cast<qsizetype>(line.size()));
      for (std::size_t i = 0; i + 1 < line.size(); ++i) lines.append(QLineF(line[i].pixel, line[i + 1].pixel));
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
    painter->setPen(penFor(line[i].index));
    painter->drawLine(line[i].pixel, line[i + 1].pixel);
  }
}

void SeriesPlottable::DrawPointers(QCPPainter* painter, const std::vector<Vertex>& points) const {
  const SeriesPointer& pointer = series_.Style().pointer;
  for (const Vertex& point : points) {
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
