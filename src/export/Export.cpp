#include "export/Export.h"

#include <cstdio>
#include <optional>

#include <QDir>
#include <QtGlobal>

#include "core/EInOutError.h"
#include "core/SampleFacts.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "export/ResultFiles.h"
#include "export/ResultTexts.h"
#include "export/SummaryJson.h"
#include "export/TablesCsv.h"
#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/application/Application.h"
#include "kit/chart/Chart.h"
#include "kit/chart/PngWriter.h"
#include "windows/Program.h"
#include "windows/TablesGrid.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

// Row `row` of a tables panel grid: its label cell and its values.
ResultRow Row(const TStringGrid& grid, int row) {
  ResultRow texts{grid.Cell(TablesGrid::LabelColumn, row), {}};
  for (int col = TablesGrid::LabelColumn + 1; col < grid.ColCount(); ++col) texts.Values << grid.Cell(col, row);
  return texts;
}

// Adds what the command just run said on the notice line, each text once.
void CollectNotices(const TForm1& form1, QStringList& warnings) {
  for (const QString& notice : form1.Notices()) {
    if (!warnings.contains(notice)) warnings << notice;
  }
}

// What the windows show after the four commands, read off the windows,
// with what each command said on the notice line.
ResultTexts RunCommands(TForm1& form1, TForm4& form4) {
  ResultTexts texts;
  form1.BitBtn1Click(nullptr);  // chart
  CollectNotices(form1, texts.Warnings);
  form1.BitBtn3Click(nullptr);  // tables
  CollectNotices(form1, texts.Warnings);
  form1.BitBtn5Click(nullptr);  // charts window
  CollectNotices(form1, texts.Warnings);
  form1.Button1Click(nullptr);  // moments
  CollectNotices(form1, texts.Warnings);
  texts.Range = form1.Edit1->text();
  texts.Headings = Row(*form1.StringGrid1, TablesGrid::HeadingRow);
  texts.Counts = Row(*form1.StringGrid1, TablesGrid::ValueRow);
  texts.RelFreqs = Row(*form1.StringGrid2, TablesGrid::ValueRow);
  texts.Densities = Row(*form1.StringGrid3, TablesGrid::ValueRow);
  texts.Mean = form4.Edit1->text();
  texts.Variance = form4.Edit2->text();
  texts.StdDev = form4.Edit3->text();
  return texts;
}

// What the numbers rest on, for machines: how many numbers the read found,
// and the sample as it was sorted and grouped.
SampleNumbers NumbersOf(const Unit2::SampleState& sample) {
  SampleNumbers numbers;
  const std::optional<Unit2::ShortFileFacts> shortFile = Unit2::ShortFile(sample);
  numbers.NumbersRead = shortFile ? shortFile->NumbersFound : Unit2::NumbersRead;
  numbers.Smallest = Unit2::At(sample.SortedGrid, 1);
  numbers.Largest = Unit2::At(sample.SortedGrid, Unit2::SampleSize);
  for (const double count : sample.IntervalTable.Counts) numbers.CountSum += static_cast<int>(count);
  return numbers;
}

void PrintError(const QString& message) { std::fprintf(stderr, "descstat: %s\n", message.toLocal8Bit().constData()); }

}  // namespace

// A run that succeeds prints nothing but its warnings: the platform's notes
// (the offscreen platform's remarks on window hints, say) are dropped, and
// only Qt's critical and fatal messages still reach the standard error.
void KeepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
}

ResultTexts RunSample(Program& program, const QString& folder) {
  TForm1& form1 = *program.Windows().Form1;
  TForm4& form4 = *program.Windows().Form4;
  form1.SetFolder(folder);
  ResultTexts texts = RunCommands(form1, form4);
  texts.Folder = QDir::cleanPath(folder.isEmpty() ? QDir::currentPath() : folder);
  texts.Numbers = NumbersOf(program.Sample());
  return texts;
}

DrawnResults DrawResults(const ResultTexts& texts, Program& program, const std::vector<ChartImageFormat>& formats) {
  DrawnResults drawn{{QStringLiteral("summary.json"), SummaryJson(texts), QImage()},
                     {QStringLiteral("tables.csv"), TablesCsv(texts), QImage()}};
  const std::pair<const char*, TChart*> charts[] = {{"distribution", program.Windows().Form1->Chart1},
                                                    {"polygon", program.Windows().Form3->Chart1},
                                                    {"histogram", program.Windows().Form3->Chart2}};
  for (const auto& [name, chart] : charts) {
    std::vector<ChartPicture> pictures = DrawChart(*chart, formats);
    for (std::size_t i = 0; i < formats.size(); ++i) {
      drawn.push_back({QStringLiteral("%1.%2").arg(QLatin1String(name), ChartImageSuffix(formats[i])),
                       std::move(pictures[i].Bytes), std::move(pictures[i].Image)});
    }
  }
  return drawn;
}

void PlaceDrawnResults(const QString& folder, DrawnResults drawn) {
  std::vector<ResultFile> files;
  files.reserve(drawn.size());
  for (DrawnFile& file : drawn) {
    files.push_back({file.Name, file.Image.isNull() ? std::move(file.Bytes) : EncodePng(file.Image)});
    file.Image = QImage();  // each image's memory goes once it is encoded
  }
  PlaceResultFiles(folder, files);
}

ResultTexts ExportSample(Program& program, const ExportRequest& request) {
  ResultTexts texts = RunSample(program, request.Folder);
  PlaceDrawnResults(request.ExportFolder, DrawResults(texts, program, request.Formats));
  return texts;
}

int RunExport(int& argc, char** argv, const ExportRequest& request) {
  // Before the application object: no window of this run reaches a screen,
  // and no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepOnlyCriticalMessages);
  Program program(argc, argv);
  try {
    const ResultTexts texts = ExportSample(program, request);
    for (const QString& warning : texts.Warnings) PrintError(warning);
  } catch (const Unit2::EInOutError& error) {
    // Where and why, as the notice line says it, then the error box's text.
    for (const QString& detail : program.Windows().Form1->Notices()) PrintError(detail);
    PrintError(TApplication::ErrorBoxText(QString::fromUtf8(error.what())));
    return 1;
  } catch (const std::exception& error) {
    PrintError(QString::fromUtf8(error.what()));
    return 1;
  }
  return 0;
}
