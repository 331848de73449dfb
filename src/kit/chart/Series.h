// Chart series. A series owns its ordered point list (SeriesModel), which
// is what the program and the tests read; the chart that holds it only
// draws it, and hears of every change through the series' change listener.
#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>

#include "kit/chart/SeriesModel.h"
#include "kit/chart/SeriesStyle.h"

class TChartSeries : public QObject {
  Q_OBJECT
 public:
  // A series is made by the chart that holds it (TChart::AddSeries).
  TChartSeries();
  ~TChartSeries() override;

  // Appends (x, y) with an empty label and the default colour; with x kept
  // ascending the point goes after every point whose x is <= its own.
  // Every series whose DataSource is this one receives a copy at once.
  // Returns the new point's index. Throws std::domain_error for a
  // non-finite coordinate and std::length_error past INT_MAX points.
  int AddXY(double x, double y);

  // Removes every point, from every series whose DataSource is this one
  // too: the series is as its chart was made.
  void Clear();

  int Count() const;                    // points held, coincident ones included
  QPointF Point(int index) const;       // the index-th point; throws std::out_of_range
  std::vector<QPointF> Points() const;  // every point in series order
  double LastYValue() const;            // y of the last point; 0 when empty

  QString Title() const;
  QColor SeriesColor() const;

  // The series this one copies every appended point from; null for none.
  // Linking copies the points the source already holds at once; a link
  // that would close a circle throws std::invalid_argument.
  void SetDataSource(TChartSeries* source);
  TChartSeries* DataSource() const;

  // Settings, as the layout loader applies them.
  void SetTitle(const QString& title);
  void SetSeriesColor(const QColor& color);
  // XValues.Order: ascending x (loAscending) or append order (loNone); only
  // while the series is empty (std::logic_error otherwise).
  void SetXOrder(SeriesModel::Order order);
  SeriesModel::Order XOrder() const;
  void SetStyle(const SeriesStyle& style);
  const SeriesStyle& Style() const;

  // What the chart draws.
  const SeriesModel& Model() const;
  // The default colour of the point at `index`: the palette colour of the
  // index when the series colours each point, the series colour otherwise.
  QColor PointColor(std::int64_t index) const;
  QColor LineColor(std::int64_t index) const;  // the line pen's, per point

  // Called after every change of the points or the settings.
  void SetChangeListener(std::function<void()> listener);

 private:
  void Changed();

  std::function<void()> changed_;
  SeriesModel model_;
  SeriesStyle style_;
  QString title_;
  QColor color_;
  TChartSeries* source_ = nullptr;
  std::vector<TChartSeries*> dependents_;
};

class TAreaSeries : public TChartSeries {
  Q_OBJECT
 public:
  TAreaSeries();
};

class TFastLineSeries : public TChartSeries {
  Q_OBJECT
 public:
  TFastLineSeries() = default;
};

class TLineSeries : public TChartSeries {
  Q_OBJECT
 public:
  TLineSeries() = default;
};
