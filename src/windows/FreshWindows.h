// The program's three windows as a fresh start makes them, with a sample
// state of their own, apart from the application's windows: for a run of
// the commands whose results go elsewhere (a report of the folder's
// sample), whatever the user's windows hold. They never reach the screen,
// and none of them is the main window.
#pragma once

#include <memory>

#include "core/Unit2.h"
#include "windows/ProgramWindows.h"

class FreshWindows {
 public:
  // Throws LayoutError when a window's layout is wrong.
  FreshWindows();
  ~FreshWindows();
  FreshWindows(const FreshWindows&) = delete;
  FreshWindows& operator=(const FreshWindows&) = delete;

  const ProgramWindows& Windows() const { return windows_; }
  const Unit2::SampleState& Sample() const { return sample_; }

 private:
  // Declared first, so that it outlives the windows whose commands use it.
  Unit2::SampleState sample_;
  ProgramWindows windows_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
};
