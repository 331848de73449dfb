// Start-up: the command line first; then either the export, which opens no
// window, or the application object, the main window (shown), the charts
// window and the moments window (both hidden), and the message loop until
// the main window closes.
#include <cstdio>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QStringList>

#include "CommandLine.h"
#include "config/descstat_config.h"
#include "export/ClassRun.h"
#include "export/Export.h"
#include "export/MakeSamples.h"
#include "kit/application/StartupCheck.h"
#include "kit/layout/LayoutError.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

namespace {

constexpr int UsageErrorStatus = 2;

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int RunWindows(int& argc, char** argv, const std::string& folder) {
  // Before any window exists, so that each is grouped under the icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(DESCSTAT_APP_ID));
  EndFatalToolkitErrorsWithStatusOne();
  Program program(argc, argv);
  program.Windows().Form1->SetFolder(Unit2::SampleFolder(folder));
  return program.Run();
}

// What the toolkit gets of the command line: the program's name alone, so
// that no argument of the user's ("-platform", "-display" as a folder's
// name) is taken as the toolkit's own option. It lives as long as the
// application object, which keeps a reference to it.
struct ToolkitArguments {
  explicit ToolkitArguments(char* name) : Values{name, nullptr} {}
  int Count = 1;
  char* Values[2];
};

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(ArgumentsAsText(argc, argv));
  ToolkitArguments toolkit(argc > 0 ? argv[0] : const_cast<char*>("descstat"));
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
      case CommandLine::Action::Class:
      case CommandLine::Action::MakeSamples:
      case CommandLine::Action::Windows:
        break;
    }
    const bool windows = line.What == CommandLine::Action::Windows;
    if (const std::optional<std::string> problem = StartupProblem(windows)) {
      std::fprintf(stderr, "descstat: %s\n", problem->c_str());
      return 1;
    }
    if (line.What == CommandLine::Action::Class) {
      return RunClass(toolkit.Count, toolkit.Values,
                      {line.ClassFolder, line.OutFolder, line.Formats, line.WriteResults});
    }
    if (line.What == CommandLine::Action::MakeSamples) {
      return RunMakeSamples(toolkit.Count, toolkit.Values, {line.OutFolder, line.SampleCount, line.Seed});
    }
    if (!windows) return RunExport(toolkit.Count, toolkit.Values, {line.Folder, line.ExportFolder, line.Formats});
    return RunWindows(toolkit.Count, toolkit.Values, line.Folder);
  } catch (const LayoutError& error) {
    // A broken layout is a build fault, not a user's: say what and where.
    std::fprintf(stderr, "descstat: %s\n", error.what());
    return 1;
  }
}
