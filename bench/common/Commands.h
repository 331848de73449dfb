// The six commands as a user takes them, each the button that runs it and
// the window it changes: the click bench and the exercise probe run the
// same round.
#pragma once

#include <array>

#include "windows/ProgramWindows.h"

class QAbstractButton;
class QWidget;

// A command: the button that runs it and the window it changes.
struct Command {
  const char* key;  // how the runner names the command
  QAbstractButton* (*button)(const ProgramWindows&);
  QWidget* (*window)(const ProgramWindows&);
};

// The six commands in the order of one round: draw the chart, show the
// tables over it, open the charts window and the moments window, then hide
// the tables (and the charts window) and the chart again.
inline constexpr int CommandCount = 6;
const std::array<Command, CommandCount>& RoundOfCommands();

// The chart command and the charts window command: the two that append
// points on every run.
const Command& ChartCommand();
const Command& ChartsWindowCommand();
const Command& TablesCommand();
