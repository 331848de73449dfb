// The program's windows, by their names. Only the main window is created
// at start-up; every other window when it is first opened (the charts and
// moments windows by their commands, the export when it reads them), so
// that the start builds no window it does not show. Each lives until the
// program ends. The windows made apart for a report (FreshWindows) never
// make a results or a checking window.
#pragma once

#include "kit/FormOnFirstUse.h"

class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TResultsForm;

struct ProgramWindows {
  TForm1* Form1 = nullptr;                 // the main window
  FormOnFirstUse<TForm3> Form3{};          // the charts window
  FormOnFirstUse<TForm4> Form4{};          // the moments window
  FormOnFirstUse<TResultsForm> Results{};  // every result as one text
  FormOnFirstUse<TForm5> Form5{};
};
