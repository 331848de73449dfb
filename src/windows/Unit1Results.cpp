// The all-results command of the main window: every result of the exercise
// as one text, in a window of its own.
#include "kit/Controls.h"
#include "windows/ResultSentences.h"
#include "windows/ResultsWindow.h"
#include "windows/Unit1.h"

QStringList TForm1::ResultTexts() const {
  return ResultSentences(results_, {BitBtn1->text(), BitBtn3->text(), Button1->text()});
}

void TForm1::AllResultsClick(QObject* /*Sender*/) { windows_.Results->ShowLines(ResultTexts()); }

// The window is a snapshot of the results; a command that changes one
// renews it, without bringing it to the front. A window not yet made
// (never, for windows made apart for a report) shows nothing to renew.
void TForm1::RefreshResults() {
  if (windows_.Results.Made() && windows_.Results->isVisible()) windows_.Results->SetLines(ResultTexts());
}
