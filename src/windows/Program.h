// The program as start-up makes it: the application object, the sample
// state that every command shares, and the three windows, created in the
// order Form1 (the main window, shown by Run), Form3 and Form4 (hidden).
// The entry point, the window tests, the click bench and the start-up probe
// all start the program through this one class.
#pragma once

#include <QString>

#include "core/Unit2.h"
#include "kit/application/Application.h"
#include "windows/ProgramWindows.h"

class Program {
 public:
  // Throws LayoutError when a window's layout is wrong.
  Program(int& argc, char** argv);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window and runs the message loop until it closes.
  int Run() { return app_.Run(); }

  TApplication& App() { return app_; }
  const ProgramWindows& Windows() const { return windows_; }
  // Back to what start-up made, as a new program would be: the sample state
  // zero, every chart series empty, every grid cell and moments box empty,
  // the range box's first text, the chart, the tables panel and the other
  // two windows hidden, the hide chart button disabled, the current folder.
  // A run over many folders uses one program so, folder after folder.
  void StartAfresh();

  // The sample state the commands share, as they left it.
  const Unit2::SampleState& Sample() const { return sample_; }

 private:
  // Declared first, so that it outlives the windows whose commands use it.
  Unit2::SampleState sample_;
  ProgramWindows windows_;
  TApplication app_;
  QString rangeText_;  // the range box's text at start-up
};
