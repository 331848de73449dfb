#include "export/Export.h"

#include <cstdio>

#include <QtGlobal>

#include "core/EInOutError.h"
#include "core/Unit2.h"
#include "export/ExerciseResults.h"
#include "export/ReportLayout.h"
#include "export/ReportPage.h"
#include "export/ResultFiles.h"
#include "export/ResultTexts.h"
#include "export/SummaryJson.h"
#include "export/TablesCsv.h"
#include "kit/application/Application.h"
#include "kit/chart/Chart.h"
#include "windows/Program.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

std::vector<ResultFile> Files(const ResultTexts& texts, TForm1& form1, TForm3& form3, const ExportRequest& request) {
  const std::vector<ChartImageFormat>& formats = request.Formats;
  std::vector<ResultFile> files{{QStringLiteral("summary.json"), SummaryJson(texts)},
                                {QStringLiteral("tables.csv"), TablesCsv(texts)}};
  const std::pair<const char*, TChart*> charts[] = {
      {"distribution", form1.Chart1}, {"polygon", form3.Chart1}, {"histogram", form3.Chart2}};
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
    files.push_back({QStringLiteral("report.pdf"), ReportPdf(LoadReportLayout(), report)});
  }
  return files;
}

void PrintError(const QString& message) { std::fprintf(stderr, "descstat: %s\n", message.toLocal8Bit().constData()); }

// A run that succeeds prints nothing but its warnings: the platform's notes
// (the offscreen platform's remarks on window hints, say) are dropped, and
// only Qt's critical and fatal messages still reach the standard error.
void KeepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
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
  TForm4& form4 = *program.Windows().Form4;
  form1.SetFolder(request.Folder);
  try {
    const ResultTexts texts = RunExercise(form1, form4);
    for (const QString& warning : texts.Warnings) PrintError(warning);
    PlaceResultFiles(request.ExportFolder, Files(texts, form1, form3, request));
  } catch (const Unit2::EInOutError& error) {
    // Where and why, as the notice line says it, then the error box's text.
    for (const QString& detail : form1.Notices()) PrintError(detail);
    PrintError(TApplication::ErrorBoxText(QString::fromUtf8(error.what())));
    return 1;
  } catch (const std::exception& error) {
    PrintError(QString::fromUtf8(error.what()));
    return 1;
  }
  return 0;
}
