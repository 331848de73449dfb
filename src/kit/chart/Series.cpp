/*
 * Keeps chart points in a SeriesModel and mirrors them along a tree of linked series. Each link is
 * held twice, as source_ in the copying series and as an entry in the source's dependents_, so
 * linking, unlinking and destruction must update both sides. AddXY and Clear change their own
 * model, notify the listener, then recurse into the dependents. Setters of title, colour and style
 * notify but are not passed on.
 */
#include "kit/chart/Series.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "kit/chart/ChartPalette.h"

TChartSeries::TChartSeries() : color_(PaletteColor(0)) {}

TChartSeries::~TChartSeries() {
  if (source_) {
    auto& siblings = source_->dependents_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // Dependents keep the points they have copied and merely lose their source.
  for (TChartSeries* dependent : dependents_) dependent->source_ = nullptr;
}

int TChartSeries::AddXY(double x, double y) {
  // Checked before the model changes, so the index, at most INT_MAX - 1, fits the int returned.
  if (model_.Count() >= INT_MAX) throw std::length_error("a chart series holds at most INT_MAX points");
  const auto index = static_cast<int>(model_.Add({x, y}));
  Changed();
  // The recursion ends because SetDataSource refuses circles. A dependent with another x order may
  // give the point a different index.
  for (TChartSeries* dependent : dependents_) dependent->AddXY(x, y);
  return index;
}

void TChartSeries::Clear() {
  model_.Clear();
  Changed();
  for (TChartSeries* dependent : dependents_) dependent->Clear();
}

int TChartSeries::Count() const { return static_cast<int>(model_.Count()); }

QPointF TChartSeries::Point(int index) const {
  const SeriesPoint point = model_.At(index);
  return {point.x, point.y};
}

std::vector<QPointF> TChartSeries::Points() const {
  std::vector<QPointF> points;
  points.reserve(static_cast<std::size_t>(model_.Count()));
  for (const SeriesPoint& point : model_.Expanded()) points.emplace_back(point.x, point.y);
  return points;
}

double TChartSeries::LastYValue() const { return model_.Empty() ? 0.0 : model_.Last().y; }

QString TChartSeries::Title() const { return title_; }
QColor TChartSeries::SeriesColor() const { return color_; }
TChartSeries* TChartSeries::DataSource() const { return source_; }

void TChartSeries::SetDataSource(TChartSeries* source) {
  if (source == source_) return;
  // Walks up from the new source before any link changes: if B copies A, A.SetDataSource(B) visits
  // B, then A, and throws.
  for (const TChartSeries* link = source; link; link = link->source_) {
    if (link == this) throw std::invalid_argument("a series cannot be its own data source, even through others");
  }
  if (source_) {
    auto& siblings = source_->dependents_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  source_ = source;
  if (!source_) return;
  source_->dependents_.push_back(this);
  // Adds to the points already held, without clearing them, and AddXY passes each one on to this
  // series' own dependents.
  for (const SeriesPoint& point : source_->model_.Expanded()) AddXY(point.x, point.y);
}

void TChartSeries::SetTitle(const QString& title) {
  title_ = title;
  Changed();
}

void TChartSeries::SetSeriesColor(const QColor& color) {
  color_ = color;
  Changed();
}

void TChartSeries::SetXOrder(SeriesModel::Order order) { model_.SetOrder(order); }
SeriesModel::Order TChartSeries::XOrder() const { return model_.GetOrder(); }

void TChartSeries::SetStyle(const SeriesStyle& style) {
  style_ = style;
  Changed();
}

const SeriesStyle& TChartSeries::Style() const { return style_; }
const SeriesModel& TChartSeries::Model() const { return model_; }

QColor TChartSeries::PointColor(std::int64_t index) const {
  return style_.colorEachPoint ? PaletteColor(index) : color_;
}

QColor TChartSeries::LineColor(std::int64_t index) const {
  if (style_.colorEachPoint) return PaletteColor(index);
  // A pen without a colour of its own takes the series colour.
  return style_.linePen.color.value_or(color_);
}

void TChartSeries::SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

void TChartSeries::Changed() {
  if (changed_) changed_();
}

TAreaSeries::TAreaSeries() {
  SeriesStyle style;
  style.drawArea = true;
  style.areaFilled = true;
  // SetStyle replaces the whole style, so a later call must set both area flags again to keep the
  // filled area.
  SetStyle(style);
}
