// Start-up: the application object, then the main window (shown), the
// charts window and the moments window (both hidden), then the message loop
// until the main window closes.
#include <QGuiApplication>
#include <cstdio>

#include "Application.h"
#include "LayoutError.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "descstat_config.h"

int main(int argc, char** argv) {
  try {
    TApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(DESCSTAT_APP_ID));
    app.CreateForm(Form1);
    app.CreateForm(Form3);
    app.CreateForm(Form4);
    return app.Run();
  } catch (const LayoutError& error) {
    // A broken layout is a build fault, not a user's: say what and where.
    std::fprintf(stderr, "descstat: %s\n", error.what());
    return 1;
  }
}
