// The all-results command of the main window: every result of the exercise
// as one text, in a window of its own.
#include "windows/ResultSentences.h"
#include "windows/ResultsWindow.h"
#include "windows/Unit1.h"

void TForm1::AllResultsClick(QObject* /*Sender*/) {
  windows_.Results->ShowLines(ResultSentences(*this, *windows_.Form4));
}
