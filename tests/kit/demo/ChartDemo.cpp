// The chart test form as a real window, filled the way the program fills
// its charts, every set appended twice (the lines must look as after one):
//   tools/screenshot --screen 1600x800 --shot TestCharts:charts.png -- build/tests/kit/descstat_chartdemo
#include <stdexcept>
#include <vector>

#include <QTextStream>

#include "kit/application/Application.h"
#include "tests/kit/chart/ChartTestForm.h"

namespace {

// A step line and its thinned line through a made-up sorted sample.
void FillDistribution(TTestCharts& form, const std::vector<int>& sorted) {
  constexpr double Foot = 1e-8;
  constexpr int Gap = 20;
  form.Series1->AddXY(sorted.front() - 10, 0);
  form.Series1->AddXY(sorted.front() - Foot, 0);
  form.Series2->AddXY(sorted.front() - 10, 0);
  int level = 1;
  int lastOnCurve = 1;
  for (std::size_t g = 1; g <= sorted.size(); ++g) {
    const int v = sorted[g - 1];
    if (g == 1 || v != sorted[g - 2]) {
      form.Series1->AddXY(v - Foot, level);
      form.Series1->AddXY(v, static_cast<double>(g));
      level = static_cast<int>(g);
    }
    if (v > lastOnCurve + Gap) {
      form.Series2->AddXY(v, static_cast<double>(g));
      lastOnCurve = v;
    }
  }
  form.Series1->AddXY(sorted.back() + 10, 100);
  form.Series2->AddXY(sorted.back() + 10, 100);
}

void FillPolygonAndHistogram(TTestCharts& form) {
  const double relative[6] = {0.05, 0.15, 0.30, 0.25, 0.15, 0.10};
  for (int k = 0; k < 6; ++k) {
    form.Series3->AddXY(300 + 40 * k, relative[k]);
    form.Series5->AddXY(280 + 40 * k, relative[k] / 40);
  }
  form.Series5->AddXY(520, relative[5] / 40);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    TApplication app(argc, argv);
    TTestCharts* form = nullptr;
    app.CreateForm(form);
    std::vector<int> sorted;
    for (int i = 0; i < 100; ++i) sorted.push_back(285 + (i * i) / 60 + i / 2);
    for (int run = 0; run < 2; ++run) {
      FillDistribution(*form, sorted);
      FillPolygonAndHistogram(*form);
    }
    form->Show();
    return app.Run();
  } catch (const std::exception& error) {
    QTextStream(stderr) << QString::fromUtf8(error.what()) << '\n';
    return 1;
  }
}
