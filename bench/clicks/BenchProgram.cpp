#include "bench/clicks/BenchProgram.h"

#include <QAbstractButton>
#include <QPixmap>
#include <chrono>
#include <stdexcept>

#include "kit/chart/Chart.h"
#include "kit/Controls.h"
#include "windows/Unit1.h"
#include "core/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

char programName[] = "descstat";
char* programArgv[] = {programName, nullptr};
int programArgc = 1;

QAbstractButton* ChartButton() { return Form1->BitBtn1; }
QAbstractButton* HideChartButton() { return Form1->BitBtn2; }
QAbstractButton* TablesButton() { return Form1->BitBtn3; }
QAbstractButton* HideTablesButton() { return Form1->BitBtn4; }
QAbstractButton* ChartsWindowButton() { return Form1->BitBtn5; }
QAbstractButton* MomentsButton() { return Form1->Button1; }

QWidget* MainWindow() { return Form1; }
QWidget* ChartsWindow() { return Form3; }
QWidget* MomentsWindow() { return Form4; }

constexpr std::array<Command, CommandCount> Round = {{
    {"chart", ChartButton, MainWindow},
    {"tables", TablesButton, MainWindow},
    {"charts-window", ChartsWindowButton, ChartsWindow},
    {"moments", MomentsButton, MomentsWindow},
    {"hide-tables", HideTablesButton, MainWindow},
    {"hide-chart", HideChartButton, MainWindow},
}};

void ResetModuleState() {
  Unit2::HeadValue1 = 0;
  Unit2::HeadValue2 = 0;
  Unit2::RawGrid = {};
  Unit2::SortedGrid = {};
  Unit2::IntervalTable = {};
  RangeValue = 0;
  RangeText.clear();
}

void ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace

const std::array<Command, CommandCount>& RoundOfCommands() { return Round; }
const Command& ChartCommand() { return Round[0]; }
const Command& TablesCommand() { return Round[1]; }
const Command& ChartsWindowCommand() { return Round[2]; }

BenchProgram::BenchProgram() : app_(programArgc, programArgv) {
  ResetModuleState();
  app_.CreateForm(Form1);
  app_.CreateForm(Form3);
  app_.CreateForm(Form4);
  ShowEverythingOnce();
}

BenchProgram::~BenchProgram() {
  // The application object destroys the windows; the variables must not
  // outlive them.
  ProcessEvents();
  Form1 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
}

void BenchProgram::ShowEverythingOnce() {
  Form1->Show();
  Form3->Show();
  Form4->Show();
  Form1->Chart1->show();
  Form1->Panel1->show();
  ProcessEvents();
  for (QWidget* window : {MainWindow(), ChartsWindow(), MomentsWindow()}) (void)window->grab();
  Form1->Panel1->hide();
  Form1->Chart1->hide();
  Form3->Hide();
  Form4->Hide();
  ProcessEvents();
  (void)Form1->grab();
}

double BenchProgram::ClickToPaintMillis(const Command& command) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point clicked = Clock::now();
  command.button()->click();
  ProcessEvents();
  const QPixmap frame = command.window()->grab();
  const Clock::time_point painted = Clock::now();
  if (frame.isNull()) throw std::runtime_error(std::string("no frame after the ") + command.key + " command");
  return std::chrono::duration<double, std::milli>(painted - clicked).count();
}

void BenchProgram::Click(const Command& command) { command.button()->click(); }
