// Start-up: the command line first; then either the export, which opens no
// window, or the application object, the main window (shown), the charts
// window and the moments window (both hidden), and the message loop until
// the main window closes.
#include <cstdio>

#include <QGuiApplication>
#include <QStringList>

#include "CommandLine.h"
#include "config/descstat_config.h"
#include "export/ClassRun.h"
#include "export/Export.h"
#include "export/MakeSamples.h"
#include "kit/layout/LayoutError.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

namespace {

constexpr int UsageErrorStatus = 2;

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int RunWindows(int& argc, char** argv, const QString& folder) {
  // Before any window exists, so that each is grouped under the icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(DESCSTAT_APP_ID));
  Program program(argc, argv);
  program.Windows().Form1->SetFolder(folder);
  return program.Run();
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
        return UsageErrorStatus;
      case CommandLine::Action::Export:
        return RunExport(argc, argv, {line.Folder, line.ExportFolder, line.Formats});
      case CommandLine::Action::Class:
        return RunClass(argc, argv, {line.ClassFolder, line.OutFolder, line.Formats, line.WriteResults});
      case CommandLine::Action::MakeSamples:
        return RunMakeSamples(argc, argv, {line.OutFolder, line.SampleCount, line.Seed});
      case CommandLine::Action::Windows:
        break;
    }
    return RunWindows(argc, argv, line.Folder);
  } catch (const LayoutError& error) {
    // A broken layout is a build fault, not a user's: say what and where.
    std::fprintf(stderr, "descstat: %s\n", error.what());
    return 1;
  }
}
