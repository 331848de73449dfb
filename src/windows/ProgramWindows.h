// The program's three windows, by their names. They are created once, at
// start-up, in this order, and live until the program ends. The windows
// made apart for a report (FreshWindows) have no checking window and no
// results window: those two are null there.
#pragma once

class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TResultsForm;

struct ProgramWindows {
  TForm1* Form1 = nullptr;          // the main window
  TForm3* Form3 = nullptr;          // the charts window
  TForm4* Form4 = nullptr;          // the moments window
  TForm5* Form5 = nullptr;          // the checking window
  TResultsForm* Results = nullptr;  // every result as one text
};
