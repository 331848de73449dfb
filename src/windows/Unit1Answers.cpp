// The checking command of the main window: opens the checking window on the
// folder the other commands read.
#include "windows/Unit1.h"
#include "windows/Unit5.h"

// The window is shown before the sample is read, as the moments window is:
// a failing file step leaves it shown, and the error box says why.
void TForm1::CheckAnswersClick(QObject* /*Sender*/) { windows_.Form5->Open(); }
