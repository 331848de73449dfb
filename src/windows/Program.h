// The program as start-up makes it: the application object, the sample
// state that every command shares, and the main window, Form1, shown by
// Run. The charts window (Form3), the moments window (Form4), the results
// window and the checking window (Form5) are made when they are first
// opened or read.
// The entry point, the window tests, the click bench and the start-up probe
// all start the program through this one class.
#pragma once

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
  // Back to what start-up made, as a new program would be (the main
  // window's clean start: no point, no text, no window but the main one,
  // the sample state zero). A run over many folders uses one program so,
  // folder after folder.
  void StartAfresh();

  // The sample as the last command left it.
  const Unit2::SampleState& Sample() const { return sample_; }

 private:
  // Declared first, so that it outlives the windows whose commands use it.
  Unit2::SampleState sample_;
  ProgramWindows windows_;
  TApplication app_;
};
