#include "export/Export.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include "core/EInOutError.h"
#include "core/SampleFacts.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "export/ExerciseResults.h"
#include "export/ReportLayout.h"
#include "export/ReportPage.h"
#include "export/ResultFiles.h"
#include "export/ResultTexts.h"
#include "export/SummaryJson.h"
#include "export/TablesCsv.h"
#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/application/Application.h"
#include "kit/application/ErrorLine.h"
#include "kit/chart/Chart.h"
#include "windows/NoticeTexts.h"
#include "windows/Program.h"
#include "windows/TablesGrid.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

std::vector<ResultFile> Files(const ResultTexts& texts, TForm1& form1, TForm3& form3, const ExportRequest& request) {
  const std::vector<ChartImageFormat>& formats = request.Formats;
  std::vector<ResultFile> files{{QLatin1String(SummaryResultName), SummaryJson(texts)},
                                {QLatin1String(TablesResultName), TablesCsv(texts)}};
  const std::pair<const char*, TChart*> charts[] = {
      {ChartResultNames[0], form1.Chart1}, {ChartResultNames[1], form3.Chart1}, {ChartResultNames[2], form3.Chart2}};
  for (const auto& [name, chart] : charts) {
    std::vector<QByteArray> pictures = RenderChart(*chart, formats);
    for (std::size_t i = 0; i < formats.size(); ++i) {
      files.push_back(
          {QStringLiteral("%1.%2").arg(QLatin1String(name), ChartImageSuffix(formats[i])), std::move(pictures[i])});
    }
  }
  // The report draws the charts already drawn for the pictures above.
  if (request.Report) {
    const ReportContent report{texts, {form1.Chart1, form3.Chart1, form3.Chart2}, ReportDate()};
    files.push_back({QLatin1String(ReportResultName), ReportPdf(LoadReportLayout(), report)});
  }
  return files;
}

// A run that succeeds prints nothing but its warnings: the platform's notes
// (the offscreen platform's remarks on window hints, say) are dropped, and
// only Qt's critical and fatal messages still reach the standard error.
void KeepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
  if (type == QtFatalMsg) std::_Exit(1);  // a file step's status, never an abort
}

}  // namespace

int RunExport(int& argc, char** argv, const ExportRequest& request) {
  // Before the application object: no window of this run reaches a screen,
  // and no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepOnlyCriticalMessages);
  Program program(argc, argv);
  TForm1& form1 = *program.Windows().Form1;
  TForm3& form3 = *program.Windows().Form3;
  form1.SetFolder(Unit2::SampleFolder(request.Folder));
  try {
    const ResultTexts texts = RunExercise(program.Windows(), program.Sample());
    CheckSameSample(Seen(form1.Folder(), program.Sample()), form1.Folder(), program.Sample());
    for (const QString& warning : texts.Warnings) PrintErrorLine(warning);
    PlaceResultFiles(request.ExportFolder, Files(texts, form1, form3, request));
  } catch (const Unit2::EInOutError& error) {
    // Where and why, with the folder's path, then the error box's text.
    PrintErrorLine(NoticeTexts::ReadFault(Unit2::DescribeReadFault(error, form1.Folder())));
    PrintErrorLine(TApplication::ErrorBoxText(QString::fromUtf8(error.what())));
    return 1;
  } catch (const std::exception& error) {
    PrintErrorLine(QFile::decodeName(error.what()));
    return 1;
  }
  return 0;
}
