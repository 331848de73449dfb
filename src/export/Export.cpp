#include "export/Export.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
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
#include "kit/application/ErrorLine.h"
#include "kit/chart/Chart.h"
#include "kit/chart/PngWriter.h"
#include "windows/NoticeTexts.h"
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

// What a command that reads "dann.txt" saw: the file's identity and last
// change, and the sample it left. A file replaced or written while the
// export runs changes one of them, so that no result mixes two samples.
struct SampleSeen {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  std::int64_t Modified = 0, Changed = 0;  // nanoseconds
  std::int32_t HeadValue1 = 0, HeadValue2 = 0;
  Unit2::Grid SortedGrid{};
  bool operator==(const SampleSeen&) const = default;
};

constexpr std::int64_t NanosecondsPerSecond = 1000000000;

SampleSeen Seen(const Unit2::SampleFolder& folder, const Unit2::SampleState& sample) {
  SampleSeen seen;
  struct stat status {};
  if (::stat(folder.FilePath(Unit2::SampleFileName).c_str(), &status) == 0) {
    seen.Device = status.st_dev;
    seen.Inode = status.st_ino;
    seen.Size = status.st_size;
    seen.Modified = status.st_mtim.tv_sec * NanosecondsPerSecond + status.st_mtim.tv_nsec;
    seen.Changed = status.st_ctim.tv_sec * NanosecondsPerSecond + status.st_ctim.tv_nsec;
  }
  seen.HeadValue1 = sample.HeadValue1;
  seen.HeadValue2 = sample.HeadValue2;
  seen.SortedGrid = sample.SortedGrid;
  return seen;
}

class SampleChanged : public std::runtime_error {
 public:
  explicit SampleChanged(const Unit2::SampleFolder& folder)
      : std::runtime_error(folder.FilePath(Unit2::SampleFileName) +
                           " changed while the export read it; no results were written (run it again)") {}
};

// Throws SampleChanged when the file or the sample differs from `first`.
void CheckSameSample(const SampleSeen& first, const Unit2::SampleFolder& folder, const Unit2::SampleState& sample) {
  SampleSeen now = Seen(folder, sample);
  if (!(now == first)) throw SampleChanged(folder);
}

// What the windows show after the four commands, read off the windows,
// with what each command said on the notice line. Each command that reads
// the sample must see the same file and the same sample as the first; the
// charts window command reads none.
ResultTexts RunCommands(const Program& program) {
  TForm1& form1 = *program.Windows().Form1;
  TForm4& form4 = *program.Windows().Form4;
  SampleSeen before = Seen(form1.Folder(), program.Sample());
  ResultTexts texts;
  form1.BitBtn1Click(nullptr);  // chart
  CollectNotices(form1, texts.Warnings);
  SampleSeen first = Seen(form1.Folder(), program.Sample());
  // The file is the one seen before the first read: whatever changed it
  // in between changed its stamp.
  before.HeadValue1 = first.HeadValue1;
  before.HeadValue2 = first.HeadValue2;
  before.SortedGrid = first.SortedGrid;
  if (!(before == first)) throw SampleChanged(form1.Folder());
  form1.BitBtn3Click(nullptr);  // tables
  CollectNotices(form1, texts.Warnings);
  CheckSameSample(first, form1.Folder(), program.Sample());
  form1.BitBtn5Click(nullptr);  // charts window
  CollectNotices(form1, texts.Warnings);
  form1.Button1Click(nullptr);  // moments
  CollectNotices(form1, texts.Warnings);
  CheckSameSample(first, form1.Folder(), program.Sample());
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

}  // namespace

// A run that succeeds prints nothing but its warnings: the platform's notes
// (the offscreen platform's remarks on window hints, say) are dropped, and
// only Qt's critical and fatal messages still reach the standard error.
void KeepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
  if (type == QtFatalMsg) std::_Exit(1);  // a file step's status, never an abort
}

ResultTexts RunSample(Program& program, const std::string& folder) {
  TForm1& form1 = *program.Windows().Form1;
  form1.SetFolder(Unit2::SampleFolder(folder));
  ResultTexts texts = RunCommands(program);
  const SampleSeen read = Seen(form1.Folder(), program.Sample());
  // Shown as text: a name that is no UTF-8 shows U+FFFD where its bytes are.
  texts.Folder = folder.empty() ? QDir::currentPath() : QFile::decodeName(folder.c_str());
  texts.Numbers = NumbersOf(program.Sample());
  CheckSameSample(read, form1.Folder(), program.Sample());
  return texts;
}

DrawnResults DrawResults(const ResultTexts& texts, Program& program, const std::vector<ChartImageFormat>& formats) {
  DrawnResults drawn{{QLatin1String(SummaryResultName), SummaryJson(texts), QImage()},
                     {QLatin1String(TablesResultName), TablesCsv(texts), QImage()}};
  const ProgramWindows& windows = program.Windows();
  const std::pair<const char*, TChart*> charts[] = {{ChartResultNames[0], windows.Form1->Chart1},
                                                    {ChartResultNames[1], windows.Form3->Chart1},
                                                    {ChartResultNames[2], windows.Form3->Chart2}};
  for (const auto& [name, chart] : charts) {
    std::vector<ChartPicture> pictures = DrawChart(*chart, formats);
    for (std::size_t i = 0; i < formats.size(); ++i) {
      drawn.push_back({QStringLiteral("%1.%2").arg(QLatin1String(name), ChartImageSuffix(formats[i])),
                       std::move(pictures[i].Bytes), std::move(pictures[i].Image)});
    }
  }
  return drawn;
}

void PlaceDrawnResults(const std::string& folder, DrawnResults drawn) {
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
    for (const QString& warning : texts.Warnings) PrintErrorLine(warning);
  } catch (const Unit2::EInOutError& error) {
    // Where and why, with the folder's path, then the error box's text.
    PrintErrorLine(NoticeTexts::ReadFault(Unit2::DescribeReadFault(error, program.Windows().Form1->Folder())));
    PrintErrorLine(TApplication::ErrorBoxText(QString::fromUtf8(error.what())));
    return 1;
  } catch (const std::exception& error) {
    PrintErrorLine(QFile::decodeName(error.what()));
    return 1;
  }
  return 0;
}
