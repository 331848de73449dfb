// Start-up: the application object, then the main window (shown), the
// charts window and the moments window (both hidden), then the message loop
// until the main window closes.
#include <QGuiApplication>
#include <cstdio>

#include "config/descstat_config.h"
#include "kit/LayoutError.h"
#include "windows/Program.h"

int main(int argc, char** argv) {
  try {
    // Before any window exists, so that each is grouped under the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DESCSTAT_APP_ID));
    Program program(argc, argv);
    return program.Run();
  } catch (const LayoutError& error) {
    // A broken layout is a build fault, not a user's: say what and where.
    std::fprintf(stderr, "descstat: %s\n", error.what());
    return 1;
  }
}
