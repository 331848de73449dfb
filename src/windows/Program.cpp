#include "windows/Program.h"

#include <functional>

#include <QCoreApplication>

#include "windows/ResultsWindow.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

namespace {

// The application's CreateForm for a form of class F, run when the form is
// first needed.
template <class F>
std::function<F*()> MadeOnFirstUse(TApplication& app) {
  return [&app] {
    F* form = nullptr;
    app.CreateForm(form);
    return form;
  };
}

}  // namespace

Program::Program(int& argc, char** argv) : app_(argc, argv) {
  // The program speaks Russian, so do Qt's own dialogs in it: the folder
  // dialog, an edit box's menu. Without Qt's translations they stay English.
  app_.UseQtTexts(QLocale::Russian);
  app_.CreateForm(windows_.Form1, sample_, windows_);
  windows_.Form3.SetMaker(MadeOnFirstUse<TForm3>(app_));
  windows_.Form4.SetMaker(MadeOnFirstUse<TForm4>(app_));
  windows_.Results.SetMaker(MadeOnFirstUse<TResultsForm>(app_));
  // The checking window opens on the main window's folder of that moment.
  windows_.Form5.SetMaker([this] {
    TForm5* form = nullptr;
    app_.CreateForm(form, windows_.Form1->Folder());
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
