// A window the user may never open is made at its first opening, not at
// start: the start builds none of it, and once it is open a screen reader
// still finds every control in it, with its name, as in a window made at
// start.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTest>

#include "kit/CheckBox.h"
#include "kit/Controls.h"
#include "kit/Memo.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/support/ScratchFolder.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Program.h"
#include "windows/ResultsWindow.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

namespace {

using DeferredWindows = ProgramFixture;

// Every object a screen reader reaches from `root`, through the accessible
// children, as Qt's accessibility bridge walks them.
void Reachable(QAccessibleInterface* root, QSet<QObject*>& found) {
  if (root == nullptr) return;
  found.insert(root->object());
  for (int i = 0; i < root->childCount(); ++i) Reachable(root->child(i), found);
}

bool AnyTopLevelCheckingWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<TForm5*>(window) != nullptr) return true;
  }
  return false;
}

TEST_F(DeferredWindows, TheCheckingWindowIsMadeAtItsFirstOpeningAndReadInFull) {
  EXPECT_FALSE(Windows().Form5.Made());
  EXPECT_FALSE(AnyTopLevelCheckingWindow());
  // The window shows the sample's intervals as it opens.
  QFile example(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE));
  ASSERT_TRUE(example.open(QIODevice::ReadOnly));
  WriteFile("dann.txt", example.readAll().toStdString());

  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  QTest::keyClick(Form1, Qt::Key_K, Qt::ControlModifier);
  ASSERT_TRUE(Windows().Form5.Made());
  TForm5* form5 = Windows().Form5;
  ASSERT_TRUE(form5->isVisible());
  EXPECT_TRUE(AnyTopLevelCheckingWindow());

  QSet<QObject*> found;
  Reachable(QAccessible::queryAccessibleInterface(form5), found);
  std::vector<QWidget*> named{form5->CheckBox1, form5->Button1, form5->Memo1};
  for (std::size_t i = 1; i < form5->Edit.size(); ++i) named.push_back(form5->Edit[i]);
  for (QWidget* control : named) {
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(found.contains(control));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty());
  }
  for (std::size_t i = 1; i < form5->Label.size(); ++i) {
    SCOPED_TRACE(form5->Label[i]->objectName().toStdString());
    if (form5->Label[i]->isVisibleTo(form5)) {
      EXPECT_TRUE(found.contains(form5->Label[i]));
    }
  }

  // Closed and opened again, it is the same window.
  QTest::keyClick(form5, Qt::Key_Escape);
  ASSERT_FALSE(form5->isVisible());
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  QTest::keyClick(Form1, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(static_cast<TForm5*>(Windows().Form5), form5);
  EXPECT_TRUE(form5->isVisible());
}

// The tables panel's grids, labels and buttons are made at its first show:
// the start and a clean start make none, and the tables command shows them
// read in full, each named, every cell under its grid.
TEST_F(DeferredWindows, TheTablesPanelIsMadeAtItsFirstShowAndReadInFull) {
  const auto noneMade = [this] {
    EXPECT_FALSE(Form1->TablesPanelMade());
    EXPECT_TRUE(Form1->findChildren<TStringGrid*>().isEmpty());
    EXPECT_EQ(Form1->StringGrid1, nullptr);
    EXPECT_EQ(Form1->BitBtn5, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form1->Panel1)->childCount(), 0);
  };
  noneMade();
  Form1->StartClean();
  noneMade();
  QFile example(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE));
  ASSERT_TRUE(example.open(QIODevice::ReadOnly));
  WriteFile("dann.txt", example.readAll().toStdString());

  ClickOk(Form1->BitBtn3);
  ASSERT_TRUE(Form1->TablesPanelMade());
  QSet<QObject*> found;
  Reachable(QAccessible::queryAccessibleInterface(Form1), found);
  for (QWidget* control :
       std::initializer_list<QWidget*>{Form1->Label2, Form1->Label3, Form1->Label4, Form1->StringGrid1,
                                       Form1->StringGrid2, Form1->StringGrid3, Form1->BitBtn4, Form1->BitBtn5}) {
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(control->isVisible());
    EXPECT_TRUE(found.contains(control));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty());
  }
  for (TStringGrid* grid : {Form1->StringGrid1, Form1->StringGrid2, Form1->StringGrid3}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(1, 6)->text(QAccessible::Name), grid->Cell(6, 1));
    EXPECT_FALSE(grid->Cell(6, 1).isEmpty());
  }
  // Hidden and cleaned, the panel keeps what it made.
  TStringGrid* grid = Form1->StringGrid1;
  Form1->StartClean();
  EXPECT_EQ(Form1->StringGrid1, grid);
  EXPECT_EQ(grid->Cell(1, 1), QString());
}

// The windows that the commands open, made by the first command that
// shows each: the start makes none of them, nor does a clean start, and
// once shown each is read in full, every control with its name.
TEST(DeferredCommandWindows, EachIsMadeByTheCommandThatFirstShowsIt) {
  char name[] = "descstat";
  char* argv[] = {name, nullptr};
  int argc = 1;
  ScratchFolder folder;
  QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), QFile::decodeName((folder.Path() / "dann.txt").c_str()));
  Program program(argc, argv);
  const ProgramWindows& windows = program.Windows();
  const auto noneMade = [&windows] {
    EXPECT_FALSE(windows.Form3.Made());
    EXPECT_FALSE(windows.Form4.Made());
    EXPECT_FALSE(windows.Results.Made());
  };
  noneMade();
  TForm1* form1 = windows.Form1;
  form1->SetFolder(QFile::decodeName(folder.Path().c_str()));
  form1->Show();
  QApplication::processEvents();
  form1->StartClean();
  // The tables command and hiding them touch the charts window only when
  // it is made.
  ProgramFixture::ClickOk(form1->BitBtn3);
  ProgramFixture::ClickOk(form1->BitBtn4);
  noneMade();

  const auto readInFull = [](QWidget* window, const std::vector<QWidget*>& controls) {
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_TRUE(window->isVisible());
    QSet<QObject*> found;
    Reachable(QAccessible::queryAccessibleInterface(window), found);
    for (QWidget* control : controls) {
      ASSERT_NE(control, nullptr);
      SCOPED_TRACE(control->objectName().toStdString());
      EXPECT_TRUE(found.contains(control));
      EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty());
    }
  };
  ProgramFixture::ClickOk(form1->BitBtn3);
  ProgramFixture::ClickOk(form1->BitBtn5);
  ASSERT_TRUE(windows.Form3.Made());
  EXPECT_FALSE(windows.Form4.Made());
  readInFull(windows.Form3, {windows.Form3->Chart1, windows.Form3->Chart2});
  EXPECT_GT(windows.Form3->Series3->Count(), 0);

  ProgramFixture::ClickOk(form1->Button1);
  ASSERT_TRUE(windows.Form4.Made());
  const TForm4& form4 = *windows.Form4;
  readInFull(windows.Form4, {form4.Label1, form4.Label2, form4.Label3, form4.Edit1, form4.Edit2, form4.Edit3});
  EXPECT_FALSE(form4.Edit1->text().isEmpty());

  EXPECT_FALSE(windows.Results.Made());
  form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
  QTest::keyClick(form1, Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(windows.Results.Made());
  readInFull(windows.Results, {windows.Results->Memo1, windows.Results->Button1});

  // A clean start hides the windows it finds made, and keeps them.
  TForm3* form3 = windows.Form3;
  form1->StartClean();
  EXPECT_FALSE(form3->isVisible());
  EXPECT_FALSE(windows.Form4->isVisible());
  EXPECT_FALSE(windows.Results->isVisible());
  EXPECT_EQ(static_cast<TForm3*>(windows.Form3), form3);
  EXPECT_EQ(form3->Series3->Count(), 0);
}

}  // namespace
