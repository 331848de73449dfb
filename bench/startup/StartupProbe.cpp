// The program's own start-up, step for step as its entry point does it
// (application object, Form1, Form3, Form4, message loop), ending at the
// main window's first paint.
#include <cstdio>

#include "kit/Application.h"
#include "bench/startup/FirstPaint.h"
#include "kit/LayoutError.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

int main(int argc, char** argv) {
  try {
    TApplication app(argc, argv);
    app.CreateForm(Form1);
    const FirstPaintExit exitRule(Form1);
    app.CreateForm(Form3);
    app.CreateForm(Form4);
    return app.Run();
  } catch (const LayoutError& error) {
    std::fprintf(stderr, "descstat_startup_probe: %s\n", error.what());
    return 1;
  }
}
