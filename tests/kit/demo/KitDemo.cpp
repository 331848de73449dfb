// The kit's test forms as real windows, for a look on a desktop or under
// tools/screenshot:
//   BitBtn1  shows Chart1 with a step line and a curve, and "140" in Edit1
//   BitBtn3  shows Panel1 with its grids filled
//   BitBtn5  (on the panel) shows the TestCharts window with a polygon and
//            a stair line
//   Button1  fails, so the error box shows
#include <cmath>
#include <stdexcept>

#include <QTextStream>

#include "kit/application/Application.h"
#include "tests/kit/TestForm.h"
#include "tests/kit/chart/ChartTestForm.h"

namespace {

constexpr int DemoIntervals = 6;
constexpr int DemoFirstBound = 280;
constexpr int DemoWidth = 40;
constexpr double DemoDensities[DemoIntervals] = {0.1, 0.3, 0.6, 0.5, 0.25, 0.05};

void FillDistributionChart(TTestForm& form) {
  double sum = 0;
  for (int i = 0; i < DemoIntervals; ++i) {
    const double x = DemoFirstBound + DemoWidth * i;
    form.Series1->AddXY(x, sum);
    sum += 100 * DemoDensities[i] / 1.8;
    form.Series1->AddXY(x, sum);
  }
  for (int x = 270; x <= 530; x += 5) {
    form.Series2->AddXY(x, 100 / (1 + std::exp(-(x - 390) / 30.0)));
  }
}

void FillGrids(TTestForm& form) {
  int index = 0;
  for (TStringGrid* grid : form.Panel1->findChildren<TStringGrid*>()) {
    for (int col = 1; col < grid->ColCount(); ++col) {
      const int from = DemoFirstBound + DemoWidth * (col - 1);
      grid->SetCell(col, 0, QStringLiteral("[%1..%2]").arg(from).arg(from + DemoWidth));
      grid->SetCell(col, 1, QString::number(DemoDensities[col - 1] * (index + 1), 'f', 3));
    }
    grid->SetCell(0, 1, QStringList{"nj", "p*j", "f*(xi)"}.value(index++));
  }
}

void FillCharts(TTestCharts& charts) {
  for (int i = 0; i < DemoIntervals; ++i) {
    const double left = DemoFirstBound + DemoWidth * i;
    charts.Series3->AddXY(left + DemoWidth / 2, DemoDensities[i]);
    charts.Series5->AddXY(left, DemoDensities[i] / DemoWidth);
  }
  charts.Series5->AddXY(DemoFirstBound + DemoWidth * DemoIntervals, DemoDensities[DemoIntervals - 1] / DemoWidth);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    TApplication app(argc, argv);
    TTestForm* form = nullptr;
    TTestCharts* charts = nullptr;
    app.CreateForm(form);
    app.CreateForm(charts);
    form->onBitBtn1 = [form] {
      form->Chart1->show();
      form->BitBtn2->setEnabled(true);
      FillDistributionChart(*form);
      form->Edit1->setText(QStringLiteral("140"));
    };
    form->onBitBtn3 = [form] {
      form->Panel1->show();
      FillGrids(*form);
    };
    form->onBitBtn5 = [charts] {
      charts->Show();
      FillCharts(*charts);
    };
    form->onButton1 = [] { throw std::runtime_error("Файл не найден"); };
    return app.Run();
  } catch (const std::exception& error) {
    QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
    return 1;
  }
}
