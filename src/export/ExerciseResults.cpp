#include "export/ExerciseResults.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "core/ExactSums.h"
#include "core/FormatInt.h"
#include "core/IntervalHeading.h"
#include "core/MomentsWorking.h"
#include "core/SampleFileNames.h"
#include "core/ShownFormats.h"
#include "core/Unit2.h"
#include "export/ResultTexts.h"
#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "windows/ProgramWindows.h"
#include "windows/TablesGrid.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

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

constexpr std::int64_t NanosecondsPerSecond = 1000000000;

class SampleChanged : public std::runtime_error {
 public:
  explicit SampleChanged(const Unit2::SampleFolder& folder)
      : std::runtime_error(folder.FilePath(Unit2::SampleFileName) +
                           " changed while the export read it; no results were written (run it again)") {}
};

// The sorted sample, the intervals with their ends, the tables' checks and
// the working of the moments, from the state the commands left: the sorted
// sample of the last read (the moments command's) and the grouping of the
// tables command, both of the same file.
void AddReportTexts(ResultTexts& texts, const Unit2::SampleState& sample) {
  const Unit2::Grid& sorted = sample.SortedGrid;
  for (const Unit2::GridRow& row : sorted) {
    QStringList cells;
    for (const std::int32_t value : row) cells << Text(Unit2::FormatInt(value));
    texts.SortedRows.push_back(cells);
  }
  texts.SampleSize = Text(Unit2::FormatInt(Unit2::SampleSize));
  texts.Smallest = Text(Unit2::FormatInt(Unit2::At(sorted, 1)));
  texts.Largest = Text(Unit2::FormatInt(Unit2::At(sorted, Unit2::SampleSize)));
  texts.IntervalWidth = Text(Unit2::FormatInt(Unit2::IntervalWidth));
  for (int k = 1; k <= Unit2::IntervalCount; ++k)
    texts.Intervals << Text(Unit2::IntervalWithEnds(Unit2::At(sorted, 1), k));

  // Σp*j = Σnj / n and Σf*(xi)·h = Σ (nj / h) · h = Σnj: both follow
  // exactly from the count.
  const int total = Unit2::CountTotal(sample.IntervalTable);
  texts.CountTotal = Text(Unit2::FormatShown(total, Unit2::CountFormat));
  texts.RelFreqTotal = Text(Unit2::FormatShown(total / double{Unit2::SampleSize}, Unit2::RelFreqFormat));
  texts.DensityTotal = Text(Unit2::FormatShown(total, Unit2::CountFormat));

  const Unit2::MomentsWorking working = Unit2::WorkMoments(sorted);
  texts.SumOfValues = Text(working.SumOfValues);
  texts.SumOfSquares = Text(working.SumOfSquares);
  texts.SquaredSum = Text(working.SquaredSum);
  texts.SquaredSumOverN = Text(working.SquaredSumOverN);
  texts.SquaredDeviations = Text(working.SquaredDeviations);
  texts.Divisor = Text(working.Divisor);
}

}  // namespace

ReportCharts ReportChartsOf(const ProgramWindows& windows) {
  return {windows.Form1->Chart1, windows.Form3->Chart1, windows.Form3->Chart2};
}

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

// Throws SampleChanged when the file or the sample differs from `first`.
void CheckSameSample(const SampleSeen& first, const Unit2::SampleFolder& folder, const Unit2::SampleState& sample) {
  SampleSeen now = Seen(folder, sample);
  if (!(now == first)) throw SampleChanged(folder);
}

// What the windows show after the four commands, read off the windows,
// with what each command said on the notice line. Each command that reads
// the sample must see the same file and the same sample as the first; the
// charts window command reads none.
ResultTexts RunExercise(const ProgramWindows& windows, const Unit2::SampleState& sample) {
  TForm1& form1 = *windows.Form1;
  TForm4& form4 = *windows.Form4;
  SampleSeen before = Seen(form1.Folder(), sample);
  ResultTexts texts;
  form1.BitBtn1Click(nullptr);  // chart
  CollectNotices(form1, texts.Warnings);
  SampleSeen first = Seen(form1.Folder(), sample);
  // The file is the one seen before the first read: whatever changed it
  // in between changed its stamp.
  before.HeadValue1 = first.HeadValue1;
  before.HeadValue2 = first.HeadValue2;
  before.SortedGrid = first.SortedGrid;
  if (!(before == first)) throw SampleChanged(form1.Folder());
  form1.BitBtn3Click(nullptr);  // tables
  CollectNotices(form1, texts.Warnings);
  CheckSameSample(first, form1.Folder(), sample);
  form1.BitBtn5Click(nullptr);  // charts window
  CollectNotices(form1, texts.Warnings);
  form1.Button1Click(nullptr);  // moments
  CollectNotices(form1, texts.Warnings);
  CheckSameSample(first, form1.Folder(), sample);
  texts.Range = form1.Edit1->text();
  form1.MakeTablesPanel();  // made by the tables command already
  texts.Headings = Row(*form1.StringGrid1, TablesGrid::HeadingRow);
  texts.Counts = Row(*form1.StringGrid1, TablesGrid::ValueRow);
  texts.RelFreqs = Row(*form1.StringGrid2, TablesGrid::ValueRow);
  texts.Densities = Row(*form1.StringGrid3, TablesGrid::ValueRow);
  texts.Mean = form4.Edit1->text();
  texts.Variance = form4.Edit2->text();
  texts.StdDev = form4.Edit3->text();
  // Shown as text: a name that is no UTF-8 shows U+FFFD where its bytes are.
  const std::string& folder = form1.Folder().Path();
  texts.Folder = folder.empty() ? QDir::currentPath() : QFile::decodeName(folder.c_str());
  AddReportTexts(texts, sample);
  return texts;
}
