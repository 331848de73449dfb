// Chart series. A series owns its ordered point list (SeriesModel), which
// is what the program and the tests read; the chart only draws it.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <vector>

class TChart;

class TChartSeries : public QObject {
  Q_OBJECT
 public:
  explicit TChartSeries(TChart* chart);
  ~TChartSeries() override;

  // Appends (x, y) with an empty label and the default colour; with x kept
  // ascending the point goes after every point whose x is <= its own.
  // Every series whose DataSource is this one receives a copy at once.
  // Returns the new point's index.
  int AddXY(double x, double y);

  int Count() const;                  // points held, coincident ones included
  QPointF Point(int index) const;     // the index-th point in series order
  std::vector<QPointF> Points() const;  // every point in series order
  double LastYValue() const;          // y of the last point; 0 when empty

  QString Title() const;
  QColor SeriesColor() const;
  TChart* ParentChart() const;

  // The series this one copies every appended point from; null for none.
  void SetDataSource(TChartSeries* source);
  TChartSeries* DataSource() const;
};

class TAreaSeries : public TChartSeries {
  Q_OBJECT
 public:
  explicit TAreaSeries(TChart* chart);
};

class TFastLineSeries : public TChartSeries {
  Q_OBJECT
 public:
  explicit TFastLineSeries(TChart* chart);
};

class TLineSeries : public TChartSeries {
  Q_OBJECT
 public:
  explicit TLineSeries(TChart* chart);
};
