// The whole exercise in one process: the program starts as its entry point
// starts it, and once the main window has painted for the first time the six
// commands run in the order a user takes them (chart, tables, charts window,
// moments, hide tables, hide chart), each clicked and then the event loop run
// until the command's window has painted what the click changed, as a user
// waits for it. Then it prints the moment (CLOCK_MONOTONIC, nanoseconds) and
// ends at once, as the start-up programs end at their first paint. It reads
// "dann.txt" from the current folder.
#include <chrono>
#include <cstdio>
#include <unistd.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>

#include "bench/common/Commands.h"
#include "bench/startup/FirstPaint.h"
#include "kit/layout/LayoutError.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

namespace {

// A command whose window never paints is a fault of the program, not a slow
// run: the probe gives up after this long.
constexpr std::chrono::seconds LongestWaitForPaint{5};

// The windows that a paint reached (the window itself or any widget in
// it) since the watch began. Kept by window rather than for one window: a
// window made on first use does not exist before the click that makes it,
// and a paint may already come inside that click.
class PaintsSeen : public QObject {
 public:
  PaintsSeen() { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintsSeen() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool Reached(const QWidget* window) const { return painted_.contains(window); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType())
      painted_.insert(static_cast<const QWidget*>(watched)->window());
    return QObject::eventFilter(watched, event);
  }

 private:
  QSet<const QWidget*> painted_;
};

// Clicks the command's button, then runs the event loop until its window
// has painted: the paint pass is delivered inside processEvents, with the
// flush to the screen that follows it.
void ClickAndWaitForPaint(const Command& command, const ProgramWindows& windows) {
  const PaintsSeen paints;
  command.button(windows)->click();
  const QWidget* window = command.window(windows);
  const auto giveUp = std::chrono::steady_clock::now() + LongestWaitForPaint;
  while (!paints.Reached(window)) {
    QCoreApplication::processEvents();
    if (std::chrono::steady_clock::now() > giveUp) _exit(1);
  }
}

void RunTheExercise(const ProgramWindows& windows) {
  for (const Command& command : RoundOfCommands()) ClickAndWaitForPaint(command, windows);
  ReportTheMomentAndExit();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Program program(argc, argv);
    const FirstPaintWatch start(program.Windows().Form1, [&program] { RunTheExercise(program.Windows()); });
    return program.Run();
  } catch (const LayoutError& error) {
    std::fprintf(stderr, "descstat_exercise_probe: %s\n", error.what());
    return 1;
  }
}
