// Every window on a screen smaller than its designed size: wholly on the
// screen, its designed client area inside scroll bars, its controls at
// their designed places, and a control reached by Tab scrolled into view.
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "kit/Controls.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

using SmallScreen = ProgramFixture;

TEST_F(SmallScreen, EveryWindowLiesWhollyOnTheScreen) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(free.size(), QSize(800, 500));
  ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
  Form3->Show();
  Form4->Show();
  QApplication::processEvents();
  const struct {
    TForm* form;
    QSize designed;
  } forms[] = {{Form1, {812, 612}}, {Form3, {778, 524}}, {Form4, {544, 375}}};
  for (const auto& [form, designed] : forms) {
    SCOPED_TRACE(form->objectName().toStdString());
    EXPECT_TRUE(free.contains(form->frameGeometry())) << form->frameGeometry().x() << "," << form->frameGeometry().y();
    EXPECT_EQ(form->size(), designed.boundedTo(free.size()));
    EXPECT_EQ(form->minimumSize(), designed.boundedTo(free.size()));
    // The controls keep their designed size and places, scrolled.
    EXPECT_EQ(form->Client()->size(), designed);
  }
  EXPECT_EQ(Form4->frameGeometry(), QRect(199, 125, 544, 375));  // moved up onto the screen, no more
  auto* scroller = Form1->findChild<QScrollArea*>();
  ASSERT_NE(scroller, nullptr);
  EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
  EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
}

TEST_F(SmallScreen, TabScrollsTheFocusedControlIntoView) {
  WriteSample(Range(281, 380));
  ClickOk(Form1->BitBtn3);
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  Form1->BitBtn4->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Form1->BitBtn4, Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Form1->BitBtn5);
  // BitBtn5 lies at 56, 392 .. 417 in the client, below the 500 pixels shown.
  const QRect shown = Form1->findChild<QScrollArea*>()->viewport()->rect();
  const QRect button(Form1->BitBtn5->mapTo(Form1->findChild<QScrollArea*>()->viewport(), QPoint()),
                     Form1->BitBtn5->size());
  EXPECT_TRUE(shown.contains(button)) << button.y();
}

}  // namespace
