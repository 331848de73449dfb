// The program's windows, by their names. The main, charts, moments and
// results windows are created at start-up, in this order; the checking
// window when it is first opened. Each lives until the program ends. The
// windows made apart for a report (FreshWindows) have no results window
// (null there) and never make a checking window.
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
  TResultsForm* Results = nullptr;  // every result as one text
  // The checking window, made when it is first opened: the start builds
  // no window it does not show.
  FormOnFirstUse<TForm5> Form5{};
};
