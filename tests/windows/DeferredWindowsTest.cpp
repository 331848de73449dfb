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
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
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

}  // namespace
