#include "export/ExerciseResults.h"

#include <cstdint>
#include <string>

#include <QDir>
#include <QFile>

#include "core/ExactSums.h"
#include "core/FormatInt64.h"
#include "core/IntervalHeading.h"
#include "core/MomentsWorking.h"
#include "core/Unit2.h"
#include "export/ResultTexts.h"
#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "windows/ShownFormats.h"
#include "windows/TablesGrid.h"
#include "windows/Unit1.h"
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

// The sorted sample, the intervals with their ends, the tables' checks and
// the working of the moments, from the state the commands left: the sorted
// sample of the last read (the moments command's) and the grouping of the
// tables command, both of the same file.
void AddReportTexts(ResultTexts& texts, const Unit2::SampleState& sample) {
  const Unit2::Grid& sorted = sample.SortedGrid;
  for (const Unit2::GridRow& row : sorted) {
    QStringList cells;
    for (const std::int32_t value : row) cells << Text(Unit2::FormatInt64(value));
    texts.SortedRows.push_back(cells);
  }
  texts.SampleSize = Text(Unit2::FormatInt64(Unit2::SampleSize));
  texts.Smallest = Text(Unit2::FormatInt64(Unit2::At(sorted, 1)));
  texts.Largest = Text(Unit2::FormatInt64(Unit2::At(sorted, Unit2::SampleSize)));
  texts.IntervalWidth = Text(Unit2::FormatInt64(Unit2::IntervalWidth));
  for (int k = 1; k <= Unit2::IntervalCount; ++k)
    texts.Intervals << Text(Unit2::IntervalWithEnds(Unit2::At(sorted, 1), k));

  // Σp*j = Σnj / n and Σf*(xi)·h = Σ (nj / h) · h = Σnj: both follow
  // exactly from the count.
  const int total = Unit2::CountTotal(sample.IntervalTable);
  texts.CountTotal = Text(FormatShown(total, CountFormat));
  texts.RelFreqTotal = Text(FormatShown(total / double{Unit2::SampleSize}, RelFreqFormat));
  texts.DensityTotal = Text(FormatShown(total, CountFormat));

  const Unit2::MomentsWorking working = Unit2::WorkMoments(sorted);
  texts.SumOfValues = Text(working.SumOfValues);
  texts.SumOfSquares = Text(working.SumOfSquares);
  texts.SquaredSum = Text(working.SquaredSum);
  texts.SquaredSumOverN = Text(working.SquaredSumOverN);
  texts.SquaredDeviations = Text(working.SquaredDeviations);
  texts.Divisor = Text(working.Divisor);
}

}  // namespace

ResultTexts RunExercise(TForm1& form1, TForm4& form4) {
  ResultTexts texts;
  form1.BitBtn1Click(nullptr);  // chart
  CollectNotices(form1, texts.Warnings);
  form1.BitBtn3Click(nullptr);  // tables
  CollectNotices(form1, texts.Warnings);
  form1.BitBtn5Click(nullptr);  // charts window
  CollectNotices(form1, texts.Warnings);
  form1.Button1Click(nullptr);  // moments
  CollectNotices(form1, texts.Warnings);
  const std::string& folder = form1.Folder.Path();
  texts.Folder = folder.empty() ? QDir::currentPath() : QFile::decodeName(folder.c_str());
  texts.Range = form1.Edit1->text();
  texts.Headings = Row(*form1.StringGrid1, TablesGrid::HeadingRow);
  texts.Counts = Row(*form1.StringGrid1, TablesGrid::ValueRow);
  texts.RelFreqs = Row(*form1.StringGrid2, TablesGrid::ValueRow);
  texts.Densities = Row(*form1.StringGrid3, TablesGrid::ValueRow);
  texts.Mean = form4.Edit1->text();
  texts.Variance = form4.Edit2->text();
  texts.StdDev = form4.Edit3->text();
  AddReportTexts(texts, form1.Sample());
  return texts;
}
