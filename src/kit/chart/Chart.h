// A chart panel: title, axes, back wall and legend, drawn by QCustomPlot.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class TChartSeries;

class TChart : public QWidget {
  Q_OBJECT
 public:
  explicit TChart(QWidget* parent);
  ~TChart() override;

  QStringList Title() const;
  // The series of this chart in creation order (the order they are drawn).
  const std::vector<TChartSeries*>& Series() const;
  // The legend's lines as shown, one per line, for tests and accessibility.
  QStringList LegendTexts() const;
};
