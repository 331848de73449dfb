/*
 * Ties each command key to one function that finds its button and one that finds its window. The
 * table stores functions instead of widget pointers, so a single constant table serves every
 * program started in the process. Callers pass in the windows of the program they are driving.
 */
#include "bench/common/Commands.h"

#include "kit/Controls.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

QAbstractButton* ChartButton(const ProgramWindows& w) { return w.Form1->BitBtn1; }
QAbstractButton* HideChartButton(const ProgramWindows& w) { return w.Form1->BitBtn2; }
QAbstractButton* TablesButton(const ProgramWindows& w) { return w.Form1->BitBtn3; }
// The tables panel's buttons are made with it, by the tables command that
// comes before them in a round.
QAbstractButton* HideTablesButton(const ProgramWindows& w) {
  // Must come before BitBtn4 is read, as the pointer is returned as it stands at that moment.
  w.Form1->MakeTablesPanel();
  return w.Form1->BitBtn4;
}
QAbstractButton* ChartsWindowButton(const ProgramWindows& w) {
  w.Form1->MakeTablesPanel();
  return w.Form1->BitBtn5;
}
QAbstractButton* MomentsButton(const ProgramWindows& w) { return w.Form1->Button1; }

QWidget* MainWindow(const ProgramWindows& w) { return w.Form1; }
QWidget* ChartsWindow(const ProgramWindows& w) { return w.Form3; }
QWidget* MomentsWindow(const ProgramWindows& w) { return w.Form4; }

// Order matters: the accessors below index by position, and the click bench takes the last two
// entries as the hiding commands.
constexpr std::array<Command, CommandCount> Round = {{
    {"chart", ChartButton, MainWindow},
    {"tables", TablesButton, MainWindow},
    {"charts-window", ChartsWindowButton, ChartsWindow},
    {"moments", MomentsButton, MomentsWindow},
    {"hide-tables", HideTablesButton, MainWindow},
    {"hide-chart", HideChartButton, MainWindow},
}};

}  // namespace

const std::array<Command, CommandCount>& RoundOfCommands() { return Round; }
const Command& ChartCommand() { return Round[0]; }
const Command& TablesCommand() { return Round[1]; }
const Command& ChartsWindowCommand() { return Round[2]; }
