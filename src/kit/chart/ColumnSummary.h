// A crowded series drawn through a few points per pixel column: of the
// points whose pixels fall in one column, all of them when there are few,
// else the first, the lowest and the highest (in the order they came) and
// the last, which cover the same pixels as the line through them all.
//
// ThinDrawPath does it from scratch, reading every point. A ColumnSummary
// keeps the result between drawings of an ascending series, column by
// column, and on the next drawing redoes only the columns that points were
// appended to, as long as the axes map points to the same pixels; columns
// past an appended point only move their indices on. Both give the same
// vertices in the same order.
//
// An ascending series can be read through a window of pixel columns, the
// ones whose pieces can reach the plot: only the path's stretch over those
// columns, with the vertex just before and just after it, so that the
// pieces joining the stretch to the rest are there too. Points far past
// the axes' range then cost nothing at a drawing.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <QPointF>

#include "kit/chart/SeriesModel.h"

// One point of a series in pixels.
struct PlotVertex {
  QPointF pixel;
  std::int64_t index = 0;  // the series index whose colour the line from here takes
  bool point = true;       // a point of the series, not a corner of a stair
};

// An axis' linear map from coordinate to pixel, with the axis' own
// operations in the same order, so the same pixels: along a horizontal axis
// from `origin` to the right, along a vertical one from `origin` upwards.
struct LinearAxisMap {
  bool horizontal = true;
  double lower = 0, size = 1, length = 0, origin = 0;

  double operator()(double value) const {
    return horizontal ? (value - lower) / size * length + origin : origin - (value - lower) / size * length;
  }
  bool operator==(const LinearAxisMap&) const = default;
};

// Collects the points of one pixel column and hands on the ones that draw
// it; a point in another column than the one before closes that column.
class ColumnThinner {
 public:
  static constexpr int KeptPerColumn = 4;  // a column of up to this many is drawn through all

  explicit ColumnThinner(std::vector<PlotVertex>& out) : out_(out) {}
  void Add(const PlotVertex& vertex);
  void Flush();  // closes the open column

 private:
  std::vector<PlotVertex>& out_;
  double column_ = 0;
  int count_ = 0;
  PlotVertex kept_[KeptPerColumn]{};
  PlotVertex top_{}, bottom_{}, last_{};
  int topAt_ = 0, bottomAt_ = 0;
};

// The pixel column of a horizontal pixel.
inline double PixelColumn(double pixelX) { return std::floor(pixelX); }

// The pixel columns from `first` to `last`, both included; by default all.
struct ColumnWindow {
  double first = -std::numeric_limits<double>::infinity();
  double last = std::numeric_limits<double>::infinity();
  bool Contains(double column) const { return column >= first && column <= last; }
  bool Whole() const { return std::isinf(first) && std::isinf(last); }
  bool operator==(const ColumnWindow&) const = default;
};

// The stored points of an ascending model whose pixel columns lie in the
// window: [begin, end), both between groups of one x (one x, one column).
struct StoredStretch {
  std::size_t begin = 0, end = 0;
};
StoredStretch StoredInWindow(const SeriesModel& model, const LinearAxisMap& key, const ColumnWindow& window);

// The points of an ascending model's draw path in the window's columns,
// with the one before and the one after them, in series order.
template <class Visit>
void VisitDrawPathWindow(const SeriesModel& model, const LinearAxisMap& key, const ColumnWindow& window,
                         Visit&& visit) {
  const StoredStretch stretch = StoredInWindow(model, key, window);
  if (const auto before = model.DrawPathPointBefore(stretch.begin)) visit(before->point, before->index);
  model.VisitDrawPathBetween(stretch.begin, stretch.end, visit);
  if (const auto after = model.DrawPathPointFrom(stretch.end)) visit(after->point, after->index);
}

// The window's stretch of a path ascending in x: its vertices in the
// window's columns and the one on each side of them.
std::vector<PlotVertex> PathInWindow(const std::vector<PlotVertex>& path, const ColumnWindow& window);

// The thinned draw path of the whole model, from scratch, onto `out`;
// KeyMap and ValueMap map a coordinate to a pixel.
template <class KeyMap, class ValueMap>
void ThinDrawPath(const SeriesModel& model, const KeyMap& key, const ValueMap& value, std::vector<PlotVertex>& out) {
  ColumnThinner thinner(out);
  model.VisitDrawPath([&](const SeriesPoint& point, std::int64_t index) {
    thinner.Add({QPointF(key(point.x), value(point.y)), index, true});
  });
  thinner.Flush();
}

class ColumnSummary {
 public:
  // Brings the summary up to date with the model (ascending x) under these
  // maps and returns the thinned draw path in the window, as
  // PathInWindow(ThinDrawPath(...), window) gives it; the summary keeps
  // only the window's columns.
  const std::vector<PlotVertex>& Update(const SeriesModel& model, const LinearAxisMap& key, const LinearAxisMap& value,
                                        const ColumnWindow& window = {});

 private:
  struct Column {
    double column = 0;      // its pixel column
    double firstX = 0;      // the smallest x in it
    std::size_t begin = 0;  // its first vertex; it ends where the next column begins
  };
  void Rebuild(const SeriesModel& model);
  // Redoes the window's columns that the appended x fall in and moves the
  // indices of the columns after each of them on.
  void Redo(const SeriesModel& model, std::span<const double> appendedX);
  // The path: the kept columns' vertices between the draw path's points
  // on either side of the window.
  void JoinNeighbours(const SeriesModel& model);
  // Thins the points of pixel column `column` onto the end of `columns`
  // and `vertices`.
  void ThinColumn(const SeriesModel& model, double column, std::vector<Column>& columns,
                  std::vector<PlotVertex>& vertices) const;
  PlotVertex VertexOf(const SeriesPoint& point, std::int64_t index) const;

  bool valid_ = false;
  SeriesModel::ChangeMark mark_;
  LinearAxisMap key_, value_;
  ColumnWindow window_;
  std::vector<Column> columns_;       // the window's, by ascending column
  std::vector<PlotVertex> vertices_;  // the columns' vertices, column after column
  std::vector<PlotVertex> path_;      // the vertices with the neighbours of the window
  std::vector<double> appended_;      // scratch: the appended x, sorted
  std::vector<double> redone_;        // scratch: the window's columns to redo, ascending
  std::vector<Column> nextColumns_;   // scratch for Redo
  std::vector<PlotVertex> nextVertices_;
};
