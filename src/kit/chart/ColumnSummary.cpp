#include "kit/chart/ColumnSummary.h"

#include <algorithm>
#include <utility>

// --- ColumnThinner ---------------------------------------------------------

void ColumnThinner::Add(const PlotVertex& vertex) {
  const double column = PixelColumn(vertex.pixel.x());
  if (count_ > 0 && column != column_) Flush();
  column_ = column;
  if (count_ < KeptPerColumn) kept_[count_] = vertex;
  if (count_ == 0 || vertex.pixel.y() < top_.pixel.y()) top_ = vertex, topAt_ = count_;
  if (count_ == 0 || vertex.pixel.y() > bottom_.pixel.y()) bottom_ = vertex, bottomAt_ = count_;
  last_ = vertex;
  ++count_;
}

void ColumnThinner::Flush() {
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

// --- Windows of a path -----------------------------------------------------

StoredStretch StoredInWindow(const SeriesModel& model, const LinearAxisMap& key, const ColumnWindow& window) {
  const std::span<const SeriesPoint> stored = model.Stored();
  const auto columnOf = [&](const SeriesPoint& point) { return PixelColumn(key(point.x)); };
  const auto begin = std::partition_point(stored.begin(), stored.end(),
                                          [&](const SeriesPoint& point) { return columnOf(point) < window.first; });
  const auto end = std::partition_point(begin, stored.end(),
                                        [&](const SeriesPoint& point) { return columnOf(point) <= window.last; });
  return {static_cast<std::size_t>(begin - stored.begin()), static_cast<std::size_t>(end - stored.begin())};
}

std::vector<PlotVertex> PathInWindow(const std::vector<PlotVertex>& path, const ColumnWindow& window) {
  const auto columnOf = [](const PlotVertex& vertex) { return PixelColumn(vertex.pixel.x()); };
  auto begin = std::partition_point(path.begin(), path.end(),
                                    [&](const PlotVertex& vertex) { return columnOf(vertex) < window.first; });
  auto end = std::partition_point(begin, path.end(),
                                  [&](const PlotVertex& vertex) { return columnOf(vertex) <= window.last; });
  if (begin != path.begin()) --begin;
  if (end != path.end()) ++end;
  return {begin, end};
}

// --- ColumnSummary ---------------------------------------------------------

PlotVertex ColumnSummary::VertexOf(const SeriesPoint& point, std::int64_t index) const {
  return {QPointF(key_(point.x), value_(point.y)), index, true};
}

const std::vector<PlotVertex>& ColumnSummary::Update(const SeriesModel& model, const LinearAxisMap& key,
                                                     const LinearAxisMap& value, const ColumnWindow& window) {
  const std::optional<std::span<const double>> appended =
      valid_ && key == key_ && value == value_ && window == window_ ? model.AppendedXSince(mark_) : std::nullopt;
  key_ = key;
  value_ = value;
  window_ = window;
  if (appended) {
    Redo(model, *appended);
  } else {
    Rebuild(model);
  }
  mark_ = model.Mark();
  valid_ = true;
  if (window_.Whole()) return vertices_;
  JoinNeighbours(model);
  return path_;
}

// The thinned path's vertex before the window is the last point of the
// column before it, the draw path's last point before the window; the one
// after is the next column's first point, the draw path's first after it.
void ColumnSummary::JoinNeighbours(const SeriesModel& model) {
  path_.clear();
  const StoredStretch stretch = StoredInWindow(model, key_, window_);
  if (const auto before = model.DrawPathPointBefore(stretch.begin))
    path_.push_back(VertexOf(before->point, before->index));
  path_.insert(path_.end(), vertices_.begin(), vertices_.end());
  if (const auto after = model.DrawPathPointFrom(stretch.end)) path_.push_back(VertexOf(after->point, after->index));
}

// The path is ascending in x, so in pixel column too (the map only adds,
// divides and multiplies, each rounding monotonically): every column is
// one stretch of it, closed where the next one opens.
void ColumnSummary::Rebuild(const SeriesModel& model) {
  columns_.clear();
  vertices_.clear();
  ColumnThinner thinner(vertices_);
  const StoredStretch stretch = StoredInWindow(model, key_, window_);
  model.VisitDrawPathBetween(stretch.begin, stretch.end, [&](const SeriesPoint& point, std::int64_t index) {
    const PlotVertex vertex = VertexOf(point, index);
    const double column = PixelColumn(vertex.pixel.x());
    if (columns_.empty() || column != columns_.back().column) {
      thinner.Flush();
      columns_.push_back({column, point.x, vertices_.size()});
    }
    thinner.Add(vertex);
  });
  thinner.Flush();
}

// An appended point goes after every point of its x or less, so it moves
// the index of every point of a greater x on by one and changes no other
// column than its own. Points appended outside the window only move
// indices on.
void ColumnSummary::Redo(const SeriesModel& model, std::span<const double> appendedX) {
  if (appendedX.empty()) return;
  appended_.assign(appendedX.begin(), appendedX.end());
  std::sort(appended_.begin(), appended_.end());
  redone_.clear();
  for (const double x : appended_) {
    const double column = PixelColumn(key_(x));
    if (window_.Contains(column) && (redone_.empty() || redone_.back() != column)) redone_.push_back(column);
  }
  nextColumns_.clear();
  nextVertices_.clear();
  std::size_t old = 0;
  std::size_t before = 0;  // appended x below the old column's first x
  for (std::size_t next = 0; next < redone_.size() || old < columns_.size();) {
    if (next < redone_.size() && (old == columns_.size() || redone_[next] <= columns_[old].column)) {
      if (old < columns_.size() && columns_[old].column == redone_[next]) ++old;
      ThinColumn(model, redone_[next++], nextColumns_, nextVertices_);
      continue;
    }
    const Column& column = columns_[old];
    const std::size_t end = old + 1 < columns_.size() ? columns_[old + 1].begin : vertices_.size();
    while (before < appended_.size() && appended_[before] < column.firstX) ++before;
    nextColumns_.push_back({column.column, column.firstX, nextVertices_.size()});
    for (std::size_t i = column.begin; i < end; ++i) {
      PlotVertex vertex = vertices_[i];
      vertex.index += static_cast<std::int64_t>(before);
      nextVertices_.push_back(vertex);
    }
    ++old;
  }
  std::swap(columns_, nextColumns_);
  std::swap(vertices_, nextVertices_);
}

void ColumnSummary::ThinColumn(const SeriesModel& model, double column, std::vector<Column>& columns,
                               std::vector<PlotVertex>& vertices) const {
  const StoredStretch stretch = StoredInWindow(model, key_, ColumnWindow{column, column});
  if (stretch.begin == stretch.end) return;
  columns.push_back({column, model.Stored()[stretch.begin].x, vertices.size()});
  ColumnThinner thinner(vertices);
  model.VisitDrawPathBetween(stretch.begin, stretch.end, [&](const SeriesPoint& point, std::int64_t index) {
    thinner.Add(VertexOf(point, index));
  });
  thinner.Flush();
}
