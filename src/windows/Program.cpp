#include "windows/Program.h"

#include <QCoreApplication>

#include "windows/ResultsWindow.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

Program::Program(int& argc, char** argv) : app_(argc, argv) {
  // The program speaks Russian, so do Qt's own dialogs in it: the folder
  // dialog, an edit box's menu. Without Qt's translations they stay English.
  app_.UseQtTexts(QLocale::Russian);
  app_.CreateForm(windows_.Form1, sample_, windows_);
  windows_.Form3.SetMaker([this] {
    TForm3* form = nullptr;
    app_.CreateForm(form);
    return form;
  });
  windows_.Form4.SetMaker([this] {
    TForm4* form = nullptr;
    app_.CreateForm(form);
    return form;
  });
  windows_.Form5.SetMaker([this] {
    TForm5* form = nullptr;
    app_.CreateForm(form, windows_.Form1->Folder());
    return form;
  });
  windows_.Results.SetMaker([this] {
    TResultsForm* form = nullptr;
    app_.CreateForm(form);
    return form;
  });
}

void Program::StartAfresh() {
  windows_.Form1->StartClean();
  // What the commands before posted (showing and hiding windows, updates)
  // is delivered now, to windows hidden again, as a message loop would: a
  // run without one would otherwise keep every folder's events queued.
  QCoreApplication::sendPostedEvents();
}
