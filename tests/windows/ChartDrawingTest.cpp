// When the charts draw: a hidden chart never, a chart that is shown once
// with the points it holds then, and a command that appends points to a
// shown chart once, however many points it appends.
#include <map>

#include <QApplication>
#include <qcustomplot.h>

#include "kit/Controls.h"
#include "kit/chart/Chart.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

namespace {

class ChartDrawing : public ProgramFixture {
 protected:
  void ProgramCreated() override {
    for (TChart* chart : {Form1->Chart1, Form3->Chart1, Form3->Chart2}) {
      QCustomPlot* plot = chart->Plot();
      QObject::connect(plot, &QCustomPlot::afterReplot, plot, [this, chart] { ++drawn_[chart]; });
    }
  }

  // Clicks the button, lets every posted event through, and returns how
  // often each chart was drawn so far: main chart, polygon, histogram.
  std::vector<int> After(QAbstractButton* button) {
    ClickOk(button);
    QApplication::processEvents();
    return Drawn();
  }
  std::vector<int> Drawn() { return {drawn_[Form1->Chart1], drawn_[Form3->Chart1], drawn_[Form3->Chart2]}; }

  std::map<TChart*, int> drawn_;
};

TEST_F(ChartDrawing, OnlyShownChartsAreDrawnAndOncePerCommand) {
  WriteSample(Range(301, 400));
  EXPECT_EQ(Drawn(), (std::vector<int>{0, 0, 0})) << "at start every chart is hidden";
  EXPECT_EQ(After(Form1->BitBtn1), (std::vector<int>{1, 0, 0})) << "chart command";
  EXPECT_EQ(After(Form1->BitBtn1), (std::vector<int>{2, 0, 0})) << "chart command again";
  EXPECT_EQ(After(Form1->BitBtn3), (std::vector<int>{2, 0, 0})) << "tables command";
  EXPECT_EQ(After(Form1->BitBtn5), (std::vector<int>{2, 1, 1})) << "charts window command";
  EXPECT_EQ(After(Form1->BitBtn5), (std::vector<int>{2, 2, 2})) << "charts window command again";
  EXPECT_EQ(After(Form1->BitBtn2), (std::vector<int>{2, 2, 2})) << "hide chart command";
  EXPECT_EQ(After(Form1->BitBtn1), (std::vector<int>{3, 2, 2})) << "chart command on a hidden chart";
}

}  // namespace
