// Start-up: the command line first; then either the export, which opens no
// window, or the application object, the main window (shown), the charts
// window and the moments window (both hidden), and the message loop until
// the main window closes.
#include <cstdio>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>
#include <QtGlobal>

#include "CommandLine.h"
#include "config/descstat_config.h"
#include "export/Export.h"
#include "kit/application/Application.h"
#include "kit/layout/LayoutError.h"
#include "windows/NoticeTexts.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

namespace {

constexpr int UsageErrorStatus = 2;
constexpr int NoDisplayStatus = 1;

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// Whether Qt will find a screen to open windows on: a platform chosen by
// name that needs none (offscreen, vnc, ...), or the display of an X11 or
// Wayland session. Without one, Qt's own start aborts the program.
bool HasDisplay() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  const bool needsSession =
      platform.isEmpty() || platform.startsWith(QLatin1String("xcb")) || platform.startsWith(QLatin1String("wayland"));
  return !needsSession || qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Whether a window reaches a user: not on the platforms that draw into memory.
bool ReachesUser() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  return HasDisplay() && !platform.startsWith(QLatin1String("offscreen")) &&
         !platform.startsWith(QLatin1String("minimal"));
}

const QString NoDisplayMessage = QStringLiteral(
    "descstat: no graphical session to open the windows in (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
    "Start it from a desktop, or write the results without windows: descstat --export DIR [FOLDER]\n");

int RunWindows(int& argc, char** argv, const QString& folder) {
  // Before any window exists, so that each is grouped under the icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(DESCSTAT_APP_ID));
  Program program(argc, argv);
  TForm1& form1 = *program.Windows().Form1;
  form1.SetFolder(folder);
  form1.LookForSample();
  return program.Run();
}

NoticeTexts::PathFault Fault(CommandLine::PathProblem problem) {
  switch (problem) {
    case CommandLine::PathProblem::Missing:
      return NoticeTexts::PathFault::Missing;
    case CommandLine::PathProblem::Unreadable:
      return NoticeTexts::PathFault::Unreadable;
    default:
      return NoticeTexts::PathFault::NotASample;
  }
}

// A FOLDER the program cannot open, said in a box too: started by a file
// manager's "Open With", the user sees no stderr.
void ShowPathError(int& argc, char** argv, const CommandLine& line) {
  QApplication app(argc, argv);
  QMessageBox box(QMessageBox::Critical, TApplication::TitleFromProgramPath(QString::fromLocal8Bit(argv[0])),
                  NoticeTexts::PathNotOpened(line.Path, Fault(line.Problem)), QMessageBox::Ok);
  box.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine line = ParseCommandLine(arguments);
  try {
    switch (line.What) {
      case CommandLine::Action::Help:
      case CommandLine::Action::Version:
        Print(stdout, line.Message);
        return 0;
      case CommandLine::Action::UsageError:
        Print(stderr, QStringLiteral("descstat: %1\n").arg(line.Message) + UsageText());
        if (line.Problem != CommandLine::PathProblem::None && ReachesUser()) ShowPathError(argc, argv, line);
        return UsageErrorStatus;
      case CommandLine::Action::Export:
        return RunExport(argc, argv, {line.Folder, line.ExportFolder, line.Formats});
      case CommandLine::Action::Windows:
        break;
    }
    if (!HasDisplay()) {
      Print(stderr, NoDisplayMessage);
      return NoDisplayStatus;
    }
    return RunWindows(argc, argv, line.Folder);
  } catch (const LayoutError& error) {
    // A broken layout is a build fault, not a user's: say what and where.
    std::fprintf(stderr, "descstat: %s\n", error.what());
    return 1;
  }
}
