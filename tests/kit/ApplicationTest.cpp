/*
 * Checks the kit's application object, from its two static text helpers to form creation and the
 * event loop. The fixture supplies a made-up command line, and its tests build their own
 * TApplication on it, so the title and the main form start afresh. Forms come from CreateForm,
 * which fills the pointer handed to it.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "kit/application/Application.h"
#include "tests/kit/TestForm.h"

namespace {

// The folder has to go before the dot is looked for: cut at its first dot,
// "/opt/dir.with.dots/Prog" would leave "/opt/dir". Only the first letter keeps its case.
TEST(TitleFromProgramPath, CutsFolderAndFirstDotAndLowersTheRest) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/usr/local/bin/descstat", "descstat"},
      {"/x/My.Prog.exe", "My"},
      {"DESCSTAT", "Descstat"},
      {"/opt/dir.with.dots/Prog", "Prog"},  // dots in folders do not count
      {"ПРОГРАММА.bin", "Программа"},
      {"", ""},
      {".hidden", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TApplication::TitleFromProgramPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
  }
}

// The last character decides: a code above '.' gets the full stop. ')' and the blank lie below it,
// Cyrillic letters above.
TEST(ErrorBoxText, AppendsFullStopAfterCharactersAboveIt) {
  const struct {
    const char* message;
    const char* text;
  } cases[] = {
      {"File not found", "File not found."},
      {"I/O error 2", "I/O error 2."},  // '2' comes after '.'
      {"Done.", "Done."},
      {"a/", "a/."},  // '/' is the next code after '.'
      {"a-", "a-"},   // '-' is the one before it
      {"(closed)", "(closed)"},
      {"trailing blank ", "trailing blank "},
      {"Файл не найден", "Файл не найден."},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TApplication::ErrorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.text)) << c.message;
  }
}

class ApplicationTest : public testing::Test {
 protected:
  // Members, so that they outlive the application a test body builds on them.
  char program_[32] = "/opt/kit/KitTests.bin";
  char* argv_[2] = {program_, nullptr};
  int argc_ = 1;
};

TEST_F(ApplicationTest, ReusesQtApplicationAndTakesTitleFromProgram) {
  QCoreApplication* existing = QCoreApplication::instance();
  TApplication app(argc_, argv_);
  EXPECT_EQ(QCoreApplication::instance(), existing);
  // "KitTests.bin" loses its suffix, then "KitTests" is lowered after the first letter.
  EXPECT_EQ(app.Title(), QStringLiteral("Kittests"));
}

TEST_F(ApplicationTest, FirstFormCreatedIsMainAndLayoutIsLoaded) {
  TApplication app(argc_, argv_);
  TTestForm* first = nullptr;
  TTestForm* second = nullptr;
  app.CreateForm(first);
  app.CreateForm(second);
  EXPECT_EQ(app.MainForm, first);
  ASSERT_NE(second->BitBtn1, nullptr);
  EXPECT_EQ(second->BitBtn1->text(), QStringLiteral("Построение графика Вариационного ряда"));
}

TEST_F(ApplicationTest, ClosingOtherFormHidesItAndClosingMainEndsRunWhileOthersShown) {
  TApplication app(argc_, argv_);
  TTestForm* main = nullptr;
  TTestForm* other = nullptr;
  app.CreateForm(main);
  app.CreateForm(other);
  // Both start false, so a callback that did not run fails the test.
  bool otherHiddenAfterClose = false;
  bool otherStillShownAtEnd = false;
  // Queued before Run, so it fires inside the event loop. The main form closes last, because that
  // ends the loop.
  QTimer::singleShot(0, [&] {
    other->Show();
    other->close();
    otherHiddenAfterClose = other->isHidden();
    other->Show();
    otherStillShownAtEnd = other->isVisible();
    main->close();
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(otherHiddenAfterClose);
  EXPECT_TRUE(otherStillShownAtEnd);
}

TEST_F(ApplicationTest, ShowOnVisibleFormNeitherMovesNorRaises) {
  TApplication app(argc_, argv_);
  TTestForm* form = nullptr;
  app.CreateForm(form);
  form->Show();
  // Away from the designed place, so that a second placing would show.
  form->move(300, 200);
  form->Show();
  EXPECT_EQ(form->pos(), QPoint(300, 200));
}

}  // namespace
