// The program's own start-up, step for step as its entry point does it
// (application object, Form1, Form3, Form4, message loop), ending at the
// main window's first paint.
#include <cstdio>

#include "bench/startup/FirstPaint.h"
#include "kit/layout/LayoutError.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

int main(int argc, char** argv) {
  try {
    Program program(argc, argv);
    const FirstPaintExit exitRule(program.Windows().Form1);
    return program.Run();
  } catch (const LayoutError& error) {
    std::fprintf(stderr, "descstat_startup_probe: %s\n", error.what());
    return 1;
  }
}
