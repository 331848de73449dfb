#include "kit/chart/Chart.h"

#include <algorithm>

#include <QAccessible>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QResizeEvent>
#include <qcustomplot.h>

#include "kit/FocusMark.h"
#include "kit/chart/ChartPalette.h"
#include "kit/chart/Series.h"
#include "kit/chart/SeriesPlottable.h"

namespace {

const QColor GridColour(0x80, 0x80, 0x80);
constexpr double FittedSpanWhenFlat = 1.0;     // a fitted axis over one value spans this much
constexpr double LegendColumnStretch = 0.001;  // as narrow as the legend allows
// Room right of the legend, so that its frame's right line lies inside the
// plot rather than on the pixel column just past it.
constexpr int LegendRightGap = 4;
constexpr int FocusMarkInset = 1;

// A dotted frame just inside the chart's edge, over the plot, while the
// chart has keyboard focus; it lets every mouse event through.
class ChartFocusMark : public QWidget {
 public:
  explicit ChartFocusMark(QWidget* chart) : QWidget(chart) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintFocusMark(painter, rect(), Qt::black, FocusMarkInset);
  }
};

QString LegendValueText(const TChartSeries& series) {
  return series.Count() == 0 ? QString() : QString::number(series.LastYValue(), 'g', 6);
}

}  // namespace

TChart::TChart(QWidget* parent) : QWidget(parent), plot_(new QCustomPlot(this)), focusMark_(new ChartFocusMark(this)) {
  // A stop of the tab chain, so that a screen reader reaches its description.
  setFocusPolicy(Qt::TabFocus);
  plot_->setFocusPolicy(Qt::NoFocus);
  plot_->setGeometry(rect());
  plot_->setAutoAddPlottableToLegend(false);
  // Tick labels take the plot's locale: "." as the decimal point in every
  // locale, like every other number the program shows.
  plot_->setLocale(QLocale::c());
  plot_->xAxis2->setVisible(false);
  plot_->yAxis2->setVisible(false);
  for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis, plot_->xAxis2}) axis->grid()->setSubGridVisible(false);

  // The legend sits to the right of the plot, at its top.
  legendColumn_ = new QCPLayoutGrid;
  plot_->axisRect()->insetLayout()->take(plot_->legend);
  legendColumn_->addElement(0, 0, plot_->legend);
  legendColumn_->addElement(1, 0, new QCPLayoutElement(plot_));
  legendColumn_->setRowStretchFactor(0, LegendColumnStretch);
  legendColumn_->setMargins(QMargins(0, 0, LegendRightGap, 0));
  plot_->legend->setVisible(true);

  // One paint buffer for the whole plot. The plot keeps a second one for
  // its overlay layer, which only a selection rectangle would draw on, and
  // the chart has none: that buffer would be made, cleared at every replot
  // and blended over the plot at every paint for nothing.
  if (QCPLayer* overlay = plot_->layer(QStringLiteral("overlay"))) overlay->setMode(QCPLayer::lmLogical);

  connect(plot_, &QCustomPlot::beforeReplot, this, [this] { Update(); });
  plot_->installEventFilter(this);
  ApplyFonts();
  ApplyColours();
  ApplyAxes();
}

TChart::~TChart() {
  // The plot's drawings of the series go first, then the series they read.
  for (SeriesPlottable* plottable : plottables_) plot_->removePlottable(plottable);
  for (TChartSeries* series : series_) delete series;
  if (!legendColumn_->layout()) delete legendColumn_;
}

QStringList TChart::Title() const { return titleLines_; }
const std::vector<TChartSeries*>& TChart::Series() const { return series_; }
QCustomPlot* TChart::Plot() const { return plot_; }

QStringList TChart::LegendTexts() const {
  QStringList lines;
  if (!LegendShown()) return lines;
  for (const TChartSeries* series : series_) {
    lines << (legend_.style == LegendStyle::LastValues ? LegendValueText(*series) : series->Title());
  }
  return lines;
}

void TChart::SetNumbersNote(const QString& note) {
  numbersNote_ = note;
  DescriptionChanged();
}

bool TChart::LegendShown() const {
  if (!legend_.visible) return false;
  const std::size_t needed = legend_.style == LegendStyle::Auto ? 2 : 1;
  return series_.size() >= needed;
}

void TChart::SetTitle(const QStringList& lines) {
  titleLines_ = lines;
  QCPLayoutGrid* layout = plot_->plotLayout();
  if (lines.isEmpty()) {
    if (title_) {
      layout->take(title_);
      delete title_;
      title_ = nullptr;
      layout->simplify();
    }
  } else {
    if (!title_) {
      layout->insertRow(0);
      title_ = new QCPTextElement(plot_);
      layout->addElement(0, 0, title_);
    }
    title_->setText(lines.join(QLatin1Char('\n')));
  }
  ApplyFonts();
  SeriesChanged();
}

void TChart::SetBackWall(const QBrush& brush) {
  backWall_ = brush;
  plot_->axisRect()->setBackground(brush);
  SeriesChanged();
}

QBrush TChart::BackWall() const { return backWall_; }

void TChart::SetAxis(AxisSide side, const ChartAxis& axis) {
  axes_[static_cast<int>(side)] = axis;
  ApplyAxes();
  SeriesChanged();
}

const ChartAxis& TChart::Axis(AxisSide side) const { return axes_[static_cast<int>(side)]; }

void TChart::SetLegend(const ChartLegend& legend) {
  legend_ = legend;
  SeriesChanged();
}

const ChartLegend& TChart::Legend() const { return legend_; }

void TChart::Refresh() {
  FitPlot();
  plot_->replot(QCustomPlot::rpImmediateRefresh);
}

void TChart::RefreshIfStale() {
  FitPlot();  // a change of size makes the drawing stale
  if (drawingStale_) plot_->replot(QCustomPlot::rpImmediateRefresh);
}

// A hidden widget gets its resize event only when shown; the plot must take
// the chart's size at once, so that a hidden chart lays out and renders
// (tests, screenshots) at its designed size.
void TChart::FitPlot() {
  plot_->setGeometry(rect());
  plot_->setViewport(plot_->rect());
  focusMark_->setGeometry(rect());
}

QColor TChart::NextSeriesColor() const { return PaletteColor(static_cast<std::int64_t>(series_.size())); }

void TChart::Adopt(std::unique_ptr<TChartSeries> owned) {
  TChartSeries* series = owned.release();
  series->setParent(this);
  series_.push_back(series);
  plottables_.push_back(new SeriesPlottable(plot_->xAxis, plot_->yAxis, *series));
  series->SetChangeListener([this] { SeriesChanged(); });
  SeriesChanged();
}

// Appending points only marks the drawing stale and asks for a paint; the
// plot is drawn at that paint, once however many points came in between,
// and a hidden chart, which gets no paint, is not drawn at all.
void TChart::SeriesChanged() {
  drawingStale_ = true;
  plot_->update();
}

// The chart decides when its plot draws: at a paint that finds the drawing
// stale. So the plot's own replots are cut off: the one it queues when it
// is made (a hidden chart would draw for nobody) and the one its resize
// makes at once (a chart being shown would draw its old points, then its
// new ones).
bool TChart::eventFilter(QObject* watched, QEvent* event) {
  if (watched != plot_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MetaCall:
      // Queued slot calls to the plot: its own queued replot is the only
      // one it receives. Should the plot ever be sent another queued call,
      // it would be lost here.
      return true;
    case QEvent::Resize:
      plot_->setViewport(plot_->rect());
      SeriesChanged();
      return true;
    case QEvent::Paint:
      // Queued refresh: the plot asks for a paint rather than painting inside this one.
      if (drawingStale_) plot_->replot(QCustomPlot::rpQueuedRefresh);
      return false;
    default:
      return false;
  }
}

// Settings that do not depend on the data: visibility, grid, label step.
void TChart::ApplyAxes() {
  QCPAxis* const axes[3] = {plot_->xAxis, plot_->yAxis, plot_->xAxis2};
  for (int i = 0; i < 3; ++i) {
    const ChartAxis& settings = axes_[i];
    QCPAxis* axis = axes[i];
    // The top axis shows only when a series is drawn against it, and none is.
    axis->setVisible(settings.visible && axis != plot_->xAxis2);
    axis->grid()->setVisible(settings.gridPen.visible);
    const QPen grid = MakePen(settings.gridPen, GridColour);
    axis->grid()->setPen(grid);
    axis->grid()->setZeroLinePen(grid);
    if (settings.increment > 0) {
      QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
      ticker->setTickStep(settings.increment);
      ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
      axis->setTicker(ticker);
    } else {
      axis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    }
  }
}

// Before each replot: the legend first, since it takes room from the plot,
// then the axis ranges. Room for pointers is measured in pixels, so when a
// fitted axis needs it the plot is laid out once with the bare ranges.
void TChart::Update() {
  drawingStale_ = false;
  DescriptionChanged();  // once for however many points came in
  ApplyLegend();
  if (FitRanges(false)) {
    QCPLayoutGrid* layout = plot_->plotLayout();
    layout->setOuterRect(plot_->viewport());
    for (const auto phase :
         {QCPLayoutElement::upPreparation, QCPLayoutElement::upMargins, QCPLayoutElement::upLayout}) {
      layout->update(phase);
    }
    FitRanges(true);
  }
}

// Fitted ends follow the data of every series of the chart; with no data,
// or where one end is fitted past the other, the axis keeps a span of one.
// Returns whether a fitted end wants room for pointers.
bool TChart::FitRanges(bool pointerRoom) {
  QCPAxis* const axes[3] = {plot_->xAxis, plot_->yAxis, plot_->xAxis2};
  bool wantsRoom = false;
  for (int i = 0; i < 3; ++i) {
    const ChartAxis& settings = axes_[i];
    const bool horizontal = i != static_cast<int>(AxisSide::Left);
    bool found = false;
    double low = 0, high = 0, margin = 0;
    for (const TChartSeries* series : series_) {
      if (series->Model().Empty()) continue;
      const SeriesBounds b = series->Model().Bounds();
      const double seriesLow = horizontal ? b.minX : b.minY;
      const double seriesHigh = horizontal ? b.maxX : b.maxY;
      low = found ? std::min(low, seriesLow) : seriesLow;
      high = found ? std::max(high, seriesHigh) : seriesHigh;
      found = true;
      const SeriesPointer& pointer = series->Style().pointer;
      if (pointer.visible && pointer.inflateMargins) {
        margin = std::max(margin, double(horizontal ? pointer.horizSize : pointer.vertSize) + 1);
      }
    }
    double lower = settings.FitsMinimum() && found ? low : settings.minimum;
    double upper = settings.FitsMaximum() && found ? high : settings.maximum;
    if (margin > 0 && found && (settings.FitsMinimum() || settings.FitsMaximum())) wantsRoom = true;
    // Room for the pointers: their half size in pixels, in axis units.
    const int pixels = horizontal ? plot_->axisRect()->width() : plot_->axisRect()->height();
    if (pointerRoom && margin > 0 && pixels > 2 * margin && upper > lower) {
      const double unit = (upper - lower) / (pixels - 2 * margin);
      if (settings.FitsMinimum()) lower -= margin * unit;
      if (settings.FitsMaximum()) upper += margin * unit;
    }
    if (!(upper > lower)) {
      if (settings.FitsMaximum() || !settings.FitsMinimum()) {
        upper = lower + FittedSpanWhenFlat;
      } else {
        lower = upper - FittedSpanWhenFlat;
      }
    }
    axes[i]->setRange(lower, upper);
  }
  return wantsRoom;
}

void TChart::ApplyLegend() {
  QCPLegend* legend = plot_->legend;
  legend->clearItems();
  const bool shown = LegendShown();
  QCPLayoutGrid* layout = plot_->plotLayout();
  if (shown && !legendColumn_->layout()) {
    layout->addElement(title_ ? 1 : 0, 1, legendColumn_);
    layout->setColumnStretchFactor(1, LegendColumnStretch);
  } else if (!shown && legendColumn_->layout()) {
    layout->take(legendColumn_);
    layout->simplify();
  }
  if (!shown) return;
  legend->setIconSize(legend_.colorWidth, QFontMetrics(font()).height() - 2);
  const QStringList texts = LegendTexts();
  for (std::size_t i = 0; i < plottables_.size(); ++i) {
    plottables_[i]->setName(texts[static_cast<qsizetype>(i)]);
    legend->addItem(new QCPPlottableLegendItem(legend, plottables_[i]));
  }
}

void TChart::ApplyFonts() {
  const QFont chartFont = font();
  plot_->setFont(chartFont);
  for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis, plot_->xAxis2}) {
    axis->setTickLabelFont(chartFont);
    axis->setLabelFont(chartFont);
  }
  plot_->legend->setFont(chartFont);
  if (title_) {
    title_->setFont(chartFont);
    title_->setTextColor(Qt::black);
  }
}

// Outside the back wall the chart shows its panel colour.
void TChart::ApplyColours() { plot_->setBackground(palette().brush(QPalette::Window)); }

void TChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitPlot();
}

void TChart::SetDataText(const QString& text) {
  if (text == dataText_) return;
  dataText_ = text;
  DescriptionChanged();
}

// Assistive technology reads the description afresh when told it changed;
// with none listening this costs one test.
void TChart::DescriptionChanged() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void TChart::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  focusMark_->raise();
  focusMark_->show();
}

void TChart::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  focusMark_->hide();
}

void TChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) ApplyFonts();
  if (event->type() == QEvent::PaletteChange) ApplyColours();
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) SeriesChanged();
}
