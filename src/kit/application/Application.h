// The application object: creates the forms from their layouts, runs the
// message loop until the main form closes, and shows the error box for an
// exception that leaves an event handler.
#pragma once

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "kit/DescriptorReserve.h"

class TForm;

class TApplication {
 public:
  // Initialises the application: Qt's application object and Title().
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Creates a form of class F (constructed from args), loads its layout and
  // stores it in variable. The first form created becomes the main form.
  template <class F, class... Args>
  void CreateForm(F*& variable, Args&&... args) {
    auto* form = new F(std::forward<Args>(args)...);
    variable = form;
    Adopt(form);
  }

  // Qt's own texts (its dialogs' buttons and labels, an edit box's menu) in
  // `language`, from the translations Qt ships; English where there are
  // none. Returns whether they were found.
  bool UseQtTexts(QLocale::Language language);

  // Shows the main form and runs the message loop until it closes. Closing
  // any other form only hides it. Returns the process exit code.
  int Run();

  // Shows the error box for an exception that ended a command, also when
  // every file descriptor is in use.
  void ShowException(const std::exception& error);

  // The error box's text for a message: the message, with "." appended
  // when its last character comes after "." in character-code order.
  static QString ErrorBoxText(const QString& message);

  // The program file's name without its folder and without everything from
  // its first "." on, all but its first character in lower case.
  static QString TitleFromProgramPath(const QString& path);

  // The error box's caption, from the program file's name; set once, at start.
  const QString& Title() const { return title_; }
  TForm* MainForm = nullptr;

 private:
  QString title_;
  void Adopt(TForm* form);  // loads the layout, records the main form

  // Qt's application object, made here unless one exists already (tests).
  std::unique_ptr<QApplication> qt_;
  QTranslator qtTexts_;
  // The descriptors that the error box is built with when none is left.
  DescriptorReserve reserve_;
  // The forms in creation order; destroyed, last first, with the application.
  std::vector<std::unique_ptr<TForm>> forms_;
};
