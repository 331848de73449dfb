// The program's windows, by their names. The main, charts and moments
// windows are created at start-up, in this order; the results and checking
// windows when they are first opened. Each lives until the program ends.
// The windows made apart for a report (FreshWindows) never make a results
// or a checking window.
#pragma once

#include "kit/FormOnFirstUse.h"

class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TResultsForm;

struct ProgramWindows {
  TForm1* Form1 = nullptr;          // the main window
  TForm3* Form3 = nullptr;          // the charts window
  TForm4* Form4 = nullptr;          // the moments window
  // The results window (every result as one text) and the checking window,
  // made when they are first opened: the start builds no window it does
  // not show.
  FormOnFirstUse<TResultsForm> Results{};
  FormOnFirstUse<TForm5> Form5{};
};
