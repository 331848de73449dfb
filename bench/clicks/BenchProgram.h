// One start of the program inside the benchmark process: the application
// object and the three windows, created as the entry point creates them,
// driven through the real buttons. Qt's own application object outlives
// every BenchProgram, so the process pays for the platform once and each
// BenchProgram starts with empty series and an all-zero sample state.
#pragma once

#include <QApplication>

#include "bench/common/Commands.h"
#include "windows/Program.h"

class BenchProgram {
 public:
  // How the program starts: with every window shown and hidden once, or
  // as a user finds it, only the main window shown and painted.
  enum class Start { Warm, AsAUserFindsIt };
  explicit BenchProgram(Start start = Start::Warm);
  ~BenchProgram();
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;

  // Clicks the command's button, lets the event loop deliver what the
  // click posted, and renders the command's window: the milliseconds from
  // the click to the painted window.
  double ClickToPaintMillis(const Command& command);
  // Clicks the button only, for runs that just accumulate points.
  void Click(const Command& command);

  const ProgramWindows& Windows() const { return program_.Windows(); }

 private:
  // Shows every window, chart and panel once and hides them again, so that
  // the first measured click does not pay for creating native windows.
  void ShowEverythingOnce();

  Program program_;
};
