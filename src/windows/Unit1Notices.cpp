// The main window's notice line and its clean starts: what a command found
// about the sample (said in NoticeTexts' words), where and why a file step
// failed, and the commands that start the windows afresh ("Начать заново",
// the folder command, "Открыть пример").
#include <cerrno>
#include <cstdint>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/SampleFileNames.h"
#include "kit/Controls.h"
#include "kit/NoticeLine.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "windows/NoticeTexts.h"
#include "windows/ResultsWindow.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

namespace {

// The installed example, relative to the program's folder and to the data folders.
const QString ExampleInShare = QStringLiteral("descstat/dann.txt");
const QString ExampleBesideProgram = QStringLiteral("/../share/descstat/dann.txt");
// The folder in the user's home that "Открыть пример" copies it into.
const QString ExampleFolderName = QStringLiteral("descstat-example");

std::string ChartName(const TChart& chart) { return chart.Title().join(QLatin1Char(' ')).toStdString(); }

Unit2::AxisRange BottomAxis(const TChart& chart) {
  const ChartAxis& axis = chart.Axis(AxisSide::Bottom);
  return {axis.minimum, axis.maximum};
}

void ClearGrid(TStringGrid& grid) {
  for (int col = 0; col < grid.ColCount(); ++col) {
    for (int row = 0; row < grid.RowCount(); ++row) grid.SetCell(col, row, QString());
  }
}

}  // namespace

void TForm1::Loaded() {
  startEdit1_ = Edit1->text();
  ExampleSamples = {QCoreApplication::applicationDirPath() + ExampleBesideProgram};
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    ExampleSamples << QDir(folder).filePath(ExampleInShare);
  }
  ExampleFolder = QDir::home().filePath(ExampleFolderName);
}

QStringList TForm1::Notices() const { return NoticeLine->Texts(); }

QString TForm1::FolderPath() const { return QString::fromStdString(Unit2::AbsoluteFolder(folder_)); }

void TForm1::ReadAndSortSample() {
  try {
    Unit2::ReadSample(sample_, folder_);
    Unit2::SortSample(sample_, folder_);
  } catch (const Unit2::EInOutError& error) {
    SayReadFault(error);
    throw;
  }
}

void TForm1::Say(const Unit2::SampleFindings& findings) { NoticeLine->Say(NoticeTexts::Findings(findings)); }

void TForm1::SayReadFault(const Unit2::EInOutError& error) {
  const Unit2::ReadFaultFacts facts = Unit2::DescribeReadFault(error, folder_);
  QStringList texts{NoticeTexts::ReadFault(facts)};
  QStringList actions;
  if (facts.ErrorCode == Unit2::EInOutError::FileNotFound && facts.NameBeside.empty()) {
    texts = QStringList{NoticeTexts::NoSample(FolderPath())};
    // The notice line's buttons, as the layout names them.
    actions = QStringList{QStringLiteral("OpenExample"), QStringLiteral("OpenFolder")};
  }
  NoticeLine->Say(texts, actions);
}

void TForm1::LookForSample() {
  if (QFileInfo::exists(QFile::decodeName(folder_.FilePath(Unit2::SampleFileName).c_str()))) {
    NoticeLine->Clear();
    return;
  }
  SayReadFault(Unit2::EInOutError::FromErrno(ENOENT));
}

void TForm1::StartClean() {
  sample_ = {};
  distributionSamples_ = {};
  chartsWindowSamples_ = {};
  Series1->Clear();
  Series2->Clear();
  Chart1->hide();
  BitBtn2->setEnabled(false);
  Edit1->setText(startEdit1_);
  Panel1->hide();
  // Grids not yet made are as at start-up.
  if (TablesPanelMade()) {
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) ClearGrid(*grid);
  }
  Chart1->SetDataText(QString());
  // A window not yet made is as at start-up (the results and checking
  // windows are never made for windows made apart for a report).
  if (windows_.Form3.Made()) {
    TForm3& Form3 = *windows_.Form3;
    Form3.Series1->Clear();  // and Series2, its copy
    Form3.Series2->Clear();
    Form3.Series3->Clear();
    Form3.Hide();
    for (TChart* chart : {Form3.Chart1, Form3.Chart2}) chart->SetDataText(QString());
  }
  if (windows_.Form4.Made()) {
    TForm4& Form4 = *windows_.Form4;
    for (TEdit* edit : {Form4.Edit1, Form4.Edit2, Form4.Edit3}) edit->clear();
    Form4.Hide();
  }
  results_ = {};
  if (windows_.Results.Made()) windows_.Results->Hide();
  if (windows_.Form5.Made()) windows_.Form5->Reset();
  NoticeLine->Clear();
}

void TForm1::StartAgainClick(QObject* /*Sender*/) {
  StartClean();
  LookForSample();
}

void TForm1::OpenExampleClick(QObject* /*Sender*/) {
  QString example;
  for (const QString& candidate : ExampleSamples) {
    if (QFileInfo(candidate).isFile()) {
      example = candidate;
      break;
    }
  }
  if (example.isEmpty()) {
    NoticeLine->Say({NoticeTexts::ExampleNotOpened(NoticeTexts::ExampleNotInstalled())});
    return;
  }
  const QDir folder(ExampleFolder);
  const QString copy = folder.filePath(QLatin1String(Unit2::SampleFileName));
  // An earlier copy may hold the user's edits: it is opened as it is.
  if (!QFileInfo::exists(copy)) {
    QFile source(example);
    if (!QDir().mkpath(ExampleFolder) || !source.copy(copy)) {
      NoticeLine->Say({NoticeTexts::ExampleNotOpened(NoticeTexts::ExampleNotCopied(copy, source.errorString()))});
      return;
    }
    // The installed file is read-only; the copy is the user's to edit.
    QFile(copy).setPermissions(QFile::permissions(copy) | QFileDevice::WriteOwner);
  }
  OpenFolder(ExampleFolder);
  NoticeLine->Say({NoticeTexts::ExampleOpened(FolderPath())});
}

// What each command found, said after its last step.

void TForm1::SayChartFindings() {
  Unit2::CountAppendedSet(distributionSamples_, Unit2::DistributionKey(sample_.SortedGrid));
  Unit2::SampleFindings findings;
  findings.ShortFile = Unit2::ShortFile(sample_);
  if (const auto off = Unit2::ValuesOffAxis(sample_.SortedGrid, BottomAxis(*Chart1))) {
    findings.ValuesOff.push_back({ChartName(*Chart1), *off});
  }
  if (distributionSamples_.Samples > 1) {
    findings.Accumulated.push_back({ChartName(*Chart1), distributionSamples_.Samples});
  }
  Say(findings);
}

void TForm1::SayTablesFindings() {
  Unit2::SampleFindings findings;
  findings.ShortFile = Unit2::ShortFile(sample_);
  findings.Beyond = Unit2::BeyondIntervals(sample_);
  Say(findings);
}

void TForm1::SayChartsWindowFindings() {
  const std::int32_t smallest = sample_.SortedGrid[0][0];
  Unit2::CountAppendedSet(chartsWindowSamples_, Unit2::PolygonKey(smallest, sample_.IntervalTable));
  Unit2::SampleFindings findings;
  findings.TableFromOtherSample = Unit2::TableFromOtherSample(sample_);
  // The values the table left out are the sorted sample's only when the two agree.
  if (!findings.TableFromOtherSample) findings.Beyond = Unit2::BeyondIntervals(sample_);
  const TForm3& Form3 = *windows_.Form3;
  for (const TChart* chart : {Form3.Chart1, Form3.Chart2}) {
    if (const auto off = Unit2::IntervalsOffAxis(smallest, BottomAxis(*chart))) {
      findings.IntervalsOff.push_back({ChartName(*chart), *off});
    }
  }
  if (chartsWindowSamples_.Samples > 1) {
    for (const TChart* chart : {Form3.Chart1, Form3.Chart2}) {
      findings.Accumulated.push_back({ChartName(*chart), chartsWindowSamples_.Samples});
    }
  }
  Say(findings);
}

void TForm1::SayMomentsFindings() {
  Unit2::SampleFindings findings;
  findings.ShortFile = Unit2::ShortFile(sample_);
  Say(findings);
}
