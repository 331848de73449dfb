// The tables panel's commands: the tables command fills the three grids
// from a fresh grouping of the sample; the hide tables command hides the
// panel and the charts window.
#include <cstdint>
#include <string>

#include <QString>

#include "core/IntervalHeading.h"
#include "core/ShownFormats.h"
#include "core/Unit2.h"
#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "windows/TablesGrid.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

namespace {

using TablesGrid::HeadingRow;
using TablesGrid::LabelColumn;
using TablesGrid::ValueRow;

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void TForm1::MakeTablesPanel() { Panel1->MakeContents(); }

bool TForm1::TablesPanelMade() const { return Panel1->ContentsMade(); }

// The panel is made and shown before the sample is read: a failing file
// step leaves it shown with the texts of the last run that completed.
void TForm1::BitBtn3Click(QObject* /*Sender*/) {
  MakeTablesPanel();
  Panel1->show();
  ReadAndSortSample();
  Unit2::BuildIntervals(sample_);

  const std::int32_t smallest = sample_.SortedGrid[0][0];
  const Unit2::TIntervalTable& table = sample_.IntervalTable;
  for (int c = 1; c <= Unit2::IntervalCount; ++c) {
    const QString heading = Text(Unit2::IntervalHeading(smallest, c));
    StringGrid1->SetCell(c, HeadingRow, heading);
    StringGrid2->SetCell(c, HeadingRow, heading);
    StringGrid3->SetCell(c, HeadingRow, heading);
    const int k = c - 1;
    StringGrid1->SetCell(c, ValueRow, Text(Unit2::FormatShown(table.Counts[k], Unit2::CountFormat)));
    StringGrid2->SetCell(c, ValueRow, Text(Unit2::FormatShown(table.RelFreqs[k], Unit2::RelFreqFormat)));
    StringGrid3->SetCell(c, ValueRow, Text(Unit2::FormatShown(table.Densities[k], Unit2::DensityFormat)));
  }
  StringGrid1->SetCell(LabelColumn, ValueRow, QLatin1String(TablesGrid::CountsLabel));
  StringGrid2->SetCell(LabelColumn, ValueRow, QLatin1String(TablesGrid::RelFreqsLabel));
  StringGrid3->SetCell(LabelColumn, ValueRow, QLatin1String(TablesGrid::DensitiesLabel));
  results_.IntervalTables = CompletedResults::Tables{smallest, table};
  SayTablesFindings();
  RefreshResults();
  // Focus goes to the first table, so that a screen reader says it.
  StringGrid1->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn4Click(QObject* /*Sender*/) {
  Panel1->hide();
  if (windows_.Form3.Made()) windows_.Form3->Hide();
}
