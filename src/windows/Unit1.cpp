// The main window's components and handlers by designer name, and the chart
// command and the hide chart command.
#include "windows/Unit1.h"

#include "core/DistributionPoints.h"
#include "core/FormatInt.h"
#include "core/Unit2.h"
#include "kit/Controls.h"
#include "kit/NoticeLine.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "windows/ChartTexts.h"

TForm1::TForm1(Unit2::SampleState& sample, const ProgramWindows& windows) : sample_(sample), windows_(windows) {}

QString TForm1::LayoutResource() const { return QStringLiteral(":/layouts/Unit1.json"); }

void TForm1::Bind(FormBinding& binding) {
  binding.Field("BitBtn1", BitBtn1);
  binding.Field("Chart1", Chart1);
  binding.Field("Series1", Series1);
  binding.Field("Label1", Label1);
  binding.Field("Edit1", Edit1);
  binding.Field("BitBtn2", BitBtn2);
  binding.Field("Series2", Series2);
  binding.Field("Panel1", Panel1);
  binding.Field("StringGrid1", StringGrid1);
  binding.Field("StringGrid2", StringGrid2);
  binding.Field("StringGrid3", StringGrid3);
  binding.Field("BitBtn3", BitBtn3);
  binding.Field("Label2", Label2);
  binding.Field("Label3", Label3);
  binding.Field("Label4", Label4);
  binding.Field("BitBtn4", BitBtn4);
  binding.Field("BitBtn5", BitBtn5);
  binding.Field("Button1", Button1);
  binding.Field("NoticeLine", NoticeLine);

  binding.Handler("BitBtn1Click", &TForm1::BitBtn1Click);
  binding.Handler("BitBtn2Click", &TForm1::BitBtn2Click);
  binding.Handler("BitBtn3Click", &TForm1::BitBtn3Click);
  binding.Handler("BitBtn4Click", &TForm1::BitBtn4Click);
  binding.Handler("BitBtn5Click", &TForm1::BitBtn5Click);
  binding.Handler("Button1Click", &TForm1::Button1Click);
  binding.Handler("OpenFolderClick", &TForm1::OpenFolderClick);
  binding.Handler("StartAgainClick", &TForm1::StartAgainClick);
  binding.Handler("OpenExampleClick", &TForm1::OpenExampleClick);
  binding.Handler("CheckAnswersClick", &TForm1::CheckAnswersClick);
  binding.Handler("AllResultsClick", &TForm1::AllResultsClick);
  binding.Handler("SaveReportClick", &TForm1::SaveReportClick);
  binding.Handler("PrintReportClick", &TForm1::PrintReportClick);
}

namespace {

void AppendPoints(TChartSeries& series, const Unit2::PointList& points) {
  for (const Unit2::Point& point : points) series.AddXY(point.x, point.y);
}

}  // namespace

// A failing file step throws out of the handler before anything on screen
// has changed; the application object shows the error box.
void TForm1::BitBtn1Click(QObject* /*Sender*/) {
  ReadAndSortSample();
  Chart1->show();
  BitBtn2->setEnabled(true);
  const Unit2::DistributionPoints points = Unit2::BuildDistributionPoints(sample_.SortedGrid);
  AppendPoints(*Series1, points.StepPoints);
  AppendPoints(*Series2, points.CurvePoints);
  // Focus goes to the result, so that a screen reader says it: before the
  // text changes, as a reader takes a caret moving in the focused box for
  // focus it has already announced.
  Edit1->setFocus(Qt::OtherFocusReason);
  Edit1->setText(QString::fromStdString(Unit2::FormatInt(points.RangeValue)));
  results_.Range = points.RangeValue;
  SayChartFindings();
  Chart1->SetDataText(DistributionChartText(sample_.SortedGrid, distributionSamples_.Samples));
  RefreshResults();
}

void TForm1::BitBtn2Click(QObject* /*Sender*/) {
  Chart1->hide();
  BitBtn2->setEnabled(false);
}
