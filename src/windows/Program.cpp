#include "windows/Program.h"

#include <QCoreApplication>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

Program::Program(int& argc, char** argv) : app_(argc, argv) {
  app_.CreateForm(windows_.Form1, sample_, windows_);
  app_.CreateForm(windows_.Form3);
  app_.CreateForm(windows_.Form4);
  rangeText_ = windows_.Form1->Edit1->text();
}

namespace {

void Empty(TChart& chart) {
  for (TChartSeries* series : chart.Series()) series->Clear();
}

void Empty(TStringGrid& grid) {
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCell(col, row, QString());
}

}  // namespace

void Program::StartAfresh() {
  sample_ = Unit2::SampleState();
  TForm1& form1 = *windows_.Form1;
  form1.SetFolder(QString());
  form1.Chart1->hide();
  form1.BitBtn2->setEnabled(false);
  form1.Edit1->setText(rangeText_);
  form1.Panel1->hide();
  for (TStringGrid* grid : {form1.StringGrid1, form1.StringGrid2, form1.StringGrid3}) Empty(*grid);
  Empty(*form1.Chart1);
  windows_.Form3->Hide();
  Empty(*windows_.Form3->Chart1);
  Empty(*windows_.Form3->Chart2);
  TForm4& form4 = *windows_.Form4;
  form4.Hide();
  for (TEdit* edit : {form4.Edit1, form4.Edit2, form4.Edit3}) edit->clear();
  // What the commands before posted (showing and hiding windows, updates)
  // is delivered now, to windows hidden again, as a message loop would: a
  // run without one would otherwise keep every folder's events queued.
  QCoreApplication::sendPostedEvents();
}
