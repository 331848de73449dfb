// What report.pdf adds to an export: one process runs the export's steps on
// the example sample (the four commands, the charts in every format), then
// makes the report once, as --export does, and prints the time that took in
// milliseconds. The first report of a process is timed on purpose: it pays
// for the fonts and the layout, as every --export does.
//
//   descstat_report_probe FOLDER    (FOLDER holds "dann.txt")
#include <cstdio>
#include <filesystem>
#include <vector>

#include <QElapsedTimer>
#include <QFile>

#include "export/ExerciseResults.h"
#include "export/ReportLayout.h"
#include "export/ReportPage.h"
#include "export/ResultTexts.h"
#include "kit/chart/ChartImage.h"
#include "windows/Program.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: descstat_report_probe FOLDER\n");
    return 2;
  }
  const std::string folder = std::filesystem::absolute(argv[1]).string();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  Program program(qtArgc, argv);
  TForm1& form1 = *program.Windows().Form1;
  TForm3& form3 = *program.Windows().Form3;
  form1.SetFolder(Unit2::SampleFolder(folder));
  const ResultTexts texts = RunExercise(program.Windows(), program.Sample());
  for (TChart* chart : {form1.Chart1, form3.Chart1, form3.Chart2}) {
    const std::vector<QByteArray> pictures = RenderChart(*chart, AllChartImageFormats);
    if (pictures.size() != std::size(AllChartImageFormats)) return 1;
  }

  QElapsedTimer timer;
  timer.start();
  const ReportContent content{texts, {form1.Chart1, form3.Chart1, form3.Chart2}, ReportDate()};
  const QByteArray pdf = ReportPdf(LoadReportLayout(), content);
  const double millis = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  if (!pdf.startsWith("%PDF-")) return 1;
  std::printf("%.3f\n", millis);
  return 0;
}
