// The whole exercise in one process: the program starts as its entry point
// starts it, and once the main window has painted for the first time the six
// commands run in the order a user takes them (chart, tables, charts window,
// moments, hide tables, hide chart), each clicked and its window painted.
// Then it prints the moment (CLOCK_MONOTONIC, nanoseconds) and ends at once,
// as the start-up programs end at their first paint. It reads "dann.txt"
// from the current folder.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "bench/startup/FirstPaint.h"
#include "kit/Controls.h"
#include "kit/LayoutError.h"
#include "windows/Program.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

void RunTheExercise(const ProgramWindows& windows) {
  TForm1* const form1 = windows.Form1;
  const struct {
    QAbstractButton* button;
    QWidget* window;
  } steps[] = {
      {form1->BitBtn1, form1}, {form1->BitBtn3, form1}, {form1->BitBtn5, windows.Form3},
      {form1->Button1, windows.Form4}, {form1->BitBtn4, form1}, {form1->BitBtn2, form1},
  };
  for (const auto& step : steps) {
    step.button->click();
    QCoreApplication::processEvents();
    if (step.window->grab().isNull()) _exit(1);
  }
  ReportTheMomentAndExit();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The windows are all there once the program is made, before any paint.
    const Program* made = nullptr;
    std::unique_ptr<FirstPaintWatch> start;
    Program program(argc, argv, [&](TForm1& Form1) {
      start = std::make_unique<FirstPaintWatch>(&Form1, [&made] { RunTheExercise(made->Windows()); });
    });
    made = &program;
    return program.Run();
  } catch (const LayoutError& error) {
    std::fprintf(stderr, "descstat_exercise_probe: %s\n", error.what());
    return 1;
  }
}
