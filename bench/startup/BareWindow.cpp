// The start-up baseline: a bare Qt Widgets program that opens one empty
// window of the main window's size and place, and ends at its first paint.
//
// Built again as two references, figures beside the baseline that show
// what a window like the main window cannot avoid paying:
//   DESCSTAT_BARE_WINDOW_TEXT   one label: the first text loads the font
//                               system (its configuration, the font list
//                               and one face), which the empty window never
//                               touches;
//   DESCSTAT_BARE_WINDOW_CHART  the label and one empty chart, hidden as
//                               the main window's chart is at start: the
//                               chart library's loading and one plot.
#include <QApplication>
#include <QWidget>

#if defined(DESCSTAT_BARE_WINDOW_TEXT) || defined(DESCSTAT_BARE_WINDOW_CHART)
#include <QLabel>
#endif
#ifdef DESCSTAT_BARE_WINDOW_CHART
#include <qcustomplot.h>
#endif

#include "bench/startup/FirstPaint.h"

namespace {

// The main window's designed place and outer size.
constexpr int WindowLeft = 83;
constexpr int WindowTop = 129;
constexpr int WindowWidth = 812;
constexpr int WindowHeight = 612;

#ifdef DESCSTAT_BARE_WINDOW_CHART
// The main window's chart, as its layout places it.
constexpr int ChartLeft = 8;
constexpr int ChartTop = 88;
constexpr int ChartWidth = 649;
constexpr int ChartHeight = 497;
#endif

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Form1"));
  window.setGeometry(WindowLeft, WindowTop, WindowWidth, WindowHeight);
#if defined(DESCSTAT_BARE_WINDOW_TEXT) || defined(DESCSTAT_BARE_WINDOW_CHART)
  // The main window's first label, in the default font.
  QLabel label(QStringLiteral("Размах колебаний равен:"), &window);
#endif
#ifdef DESCSTAT_BARE_WINDOW_CHART
  QCustomPlot chart(&window);
  chart.setGeometry(ChartLeft, ChartTop, ChartWidth, ChartHeight);
  chart.hide();
#endif
  const FirstPaintExit exitRule(&window);
  window.show();
  return app.exec();
}
