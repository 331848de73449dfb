// A chart panel: title, axes, back wall and legend, drawn by QCustomPlot.
#pragma once

#include <memory>
#include <vector>

#include <QBrush>
#include <QStringList>
#include <QWidget>

#include "kit/chart/ChartSettings.h"

class QCPLayoutGrid;
class QCustomPlot;
class QCPTextElement;
class SeriesPlottable;
class TChartSeries;

class TChart : public QWidget {
  Q_OBJECT
 public:
  explicit TChart(QWidget* parent);
  // Takes its series with it: a series lives as long as its chart.
  ~TChart() override;

  QStringList Title() const;
  // Makes a series of kind S that this chart holds and draws, after the
  // ones it already holds; its colour is the palette's for its place.
  template <class S>
  S* AddSeries() {
    auto series = std::make_unique<S>();
    series->SetSeriesColor(NextSeriesColor());
    S* added = series.get();
    Adopt(std::move(series));
    return added;
  }
  // Takes a series made and set up beforehand, after the ones it holds.
  void Adopt(std::unique_ptr<TChartSeries> series);
  // The palette's colour for the place of the next series.
  QColor NextSeriesColor() const;
  // The series of this chart in creation order (the order they are drawn).
  const std::vector<TChartSeries*>& Series() const;
  // The legend's lines as shown, one per line, for tests and accessibility;
  // empty while the legend is not shown.
  QStringList LegendTexts() const;
  // A sentence on where the chart's numbers can be read, ending the
  // description; a layout setting.
  void SetNumbersNote(const QString& note);
  QString NumbersNote() const { return numbersNote_; }
  // The chart's numbers in words, as the program that fills the chart
  // tells them after each command; empty until it does. Once set, the
  // description gives it in place of the series' point counts and ranges.
  void SetDataText(const QString& text);
  QString DataText() const { return dataText_; }

  // Settings, as the layout loader applies them.
  void SetTitle(const QStringList& lines);
  void SetBackWall(const QBrush& brush);  // Qt::NoBrush: not filled
  QBrush BackWall() const;
  void SetAxis(AxisSide side, const ChartAxis& axis);
  const ChartAxis& Axis(AxisSide side) const;
  void SetLegend(const ChartLegend& legend);
  const ChartLegend& Legend() const;

  // Brings the drawing up to date now: fitted axis ranges, legend, plot.
  // Changes are otherwise drawn at the next paint, once however many
  // points were appended in between.
  void Refresh();
  // The same, only when points or settings changed since the plot was last
  // drawn: a drawing already up to date is reused as it is.
  void RefreshIfStale();
  // Only the fitted axis ranges and the legend, for a picture drawn from
  // the plot (which lays the plot out afresh at the picture's size): the
  // plot itself is not drawn, and what it shows stays stale until the
  // chart is painted on screen.
  void PrepareForPicture();
  // What the plot is filled with behind everything: the window's colour.
  const QBrush& Background() const;
  // The drawing, for tests and screenshots.
  QCustomPlot* Plot() const;

  // The commands of a chart's menu: save the chart through a file dialog
  // with that title (PNG, SVG or PDF by the chosen type), and copy it to
  // the clipboard as an image. A file that cannot be written throws.
  void SaveWithDialog(const QString& title);
  void CopyToClipboard();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SeriesChanged();
  void DescriptionChanged();

  void ApplyAxes();  // the data-independent axis settings
  void ApplyLegend();
  void ApplyFonts();
  void ApplyColours();
  void FitPlot();
  void Update();  // before each replot: fitted ranges and legend
  bool FitRanges(bool pointerRoom);
  bool LegendShown() const;

  QCustomPlot* plot_;
  QCPTextElement* title_ = nullptr;
  QCPLayoutGrid* legendColumn_;  // the legend over a spacer, right of the plot
  QWidget* focusMark_;           // drawn over the plot while the chart has focus
  QStringList titleLines_;
  QString numbersNote_;
  QString dataText_;
  QBrush backWall_;
  ChartAxis axes_[3];
  ChartLegend legend_;
  std::vector<TChartSeries*> series_;
  std::vector<SeriesPlottable*> plottables_;
  bool drawingStale_ = true;  // points or settings changed since the plot was last drawn
  QBrush background_;
  bool fittingStale_ = true;  // ... since the ranges and the legend were last fitted
};
