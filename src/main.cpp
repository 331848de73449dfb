// Start-up: the command line first; then either the export, which opens no
// window, or the application object, the main window (shown), the charts
// window and the moments window (both hidden), and the message loop until
// the main window closes.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>
#include <QtGlobal>

#include "CommandLine.h"
#include "config/descstat_config.h"
#include "export/ClassRun.h"
#include "export/Export.h"
#include "export/FolderReport.h"
#include "export/MakeSamples.h"
#include "kit/application/Application.h"
#include "kit/application/ErrorLine.h"
#include "kit/application/StartupCheck.h"
#include "kit/chart/SvgModule.h"
#include "kit/layout/LayoutError.h"
#include "windows/NoticeTexts.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

namespace {

constexpr int UsageErrorStatus = 2;

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int RunWindows(int& argc, char** argv, const std::string& folder) {
  // Before any window exists, so that each is grouped under the icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(DESCSTAT_APP_ID));
  EndFatalToolkitErrorsWithStatusOne();
  FolderReport report;  // outlives the windows that use it
  Program program(argc, argv);
  TForm1& form1 = *program.Windows().Form1;
  form1.SetFolder(Unit2::SampleFolder(folder));
  form1.SetReportMaker(&report);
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

// Whether a window reaches a user: there is a display, and the platform is
// not one that draws into memory.
bool ReachesUser() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (platform.startsWith(QLatin1String("offscreen")) || platform.startsWith(QLatin1String("minimal"))) return false;
  return !StartupProblem(true).has_value();
}

// A FOLDER the program cannot open, said in a box too: started by a file
// manager's "Open With", the user sees no stderr.
void ShowPathError(int& argc, char** argv, const CommandLine& line) {
  QApplication app(argc, argv);
  QMessageBox box(QMessageBox::Critical, TApplication::TitleFromProgramPath(QString::fromLocal8Bit(argv[0])),
                  NoticeTexts::PathNotOpened(line.Path, Fault(line.Problem)), QMessageBox::Ok);
  box.exec();
}

// Where SVGs are asked for, whether the SVG writer's module loads. When it
// does not, the installation is at fault, not a folder: an export or a
// class run then stops before its first folder, instead of failing every
// student's charts one by one.
std::optional<QString> SvgWriterProblem(const std::vector<ChartImageFormat>& formats) {
  if (std::find(formats.begin(), formats.end(), ChartImageFormat::Svg) == formats.end()) return std::nullopt;
  try {
    LoadedSvgWriter();
  } catch (const std::exception& error) {
    return QFile::decodeName(UserMessage(error));  // names the module's file
  }
  return std::nullopt;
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
        PrintErrorLine(line.Message);
        Print(stderr, UsageText());
        if (line.Problem != CommandLine::PathProblem::None && ReachesUser()) {
          ShowPathError(toolkit.Count, toolkit.Values, line);
        }
        return UsageErrorStatus;
      case CommandLine::Action::Export:
      case CommandLine::Action::Class:
      case CommandLine::Action::MakeSamples:
      case CommandLine::Action::Windows:
        break;
    }
    const bool windows = line.What == CommandLine::Action::Windows;
    if (const std::optional<std::string> problem = StartupProblem(windows)) {
      PrintErrorLine(QString::fromStdString(*problem));
      return 1;
    }
    if (line.What == CommandLine::Action::Export || line.What == CommandLine::Action::Class) {
      if (const std::optional<QString> problem = SvgWriterProblem(line.Formats)) {
        PrintErrorLine(*problem);
        return 1;
      }
    }
    if (line.What == CommandLine::Action::Class) {
      return RunClass(toolkit.Count, toolkit.Values,
                      {line.ClassFolder, line.OutFolder, line.Formats, line.WriteResults, line.Report, line.AnswersFile,
                       line.FewerDecimals});
    }
    if (line.What == CommandLine::Action::MakeSamples) {
      return RunMakeSamples(toolkit.Count, toolkit.Values, {line.OutFolder, line.SampleCount, line.Seed});
    }
    if (!windows)
      return RunExport(toolkit.Count, toolkit.Values, {line.Folder, line.ExportFolder, line.Formats, line.Report});
    return RunWindows(toolkit.Count, toolkit.Values, line.Folder);
  } catch (const LayoutError& error) {
    // A broken layout is a build fault, not a user's: say what and where.
    PrintErrorLine(QString::fromUtf8(error.what()));
    return 1;
  }
}
