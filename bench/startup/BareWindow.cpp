// The start-up baseline: a bare Qt Widgets program that opens one empty
// window of the main window's size and place, and ends at its first paint.
#include <QApplication>
#include <QWidget>

#include "FirstPaint.h"

namespace {

// The main window's designed place and outer size.
constexpr int WindowLeft = 83;
constexpr int WindowTop = 129;
constexpr int WindowWidth = 812;
constexpr int WindowHeight = 612;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Form1"));
  window.setGeometry(WindowLeft, WindowTop, WindowWidth, WindowHeight);
  const FirstPaintExit exitRule(&window);
  window.show();
  return app.exec();
}
