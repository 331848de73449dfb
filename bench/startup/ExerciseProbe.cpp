// The whole exercise in one process: the program starts as its entry point
// starts it, and once the main window has painted for the first time the six
// commands run in the order a user takes them (chart, tables, charts window,
// moments, hide tables, hide chart), each clicked and its window painted.
// Then it prints the moment (CLOCK_MONOTONIC, nanoseconds) and ends at once,
// as the start-up programs end at their first paint. It reads "dann.txt"
// from the current folder.
#include <cstdio>
#include <unistd.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPixmap>

#include "bench/common/Commands.h"
#include "bench/startup/FirstPaint.h"
#include "kit/layout/LayoutError.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

namespace {

void RunTheExercise(const ProgramWindows& windows) {
  for (const Command& command : RoundOfCommands()) {
    command.button(windows)->click();
    QCoreApplication::processEvents();
    if (command.window(windows)->grab().isNull()) _exit(1);
  }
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
