// What a screen reader is given, through Qt's accessibility interface, and
// the keys that serve one: no control lies in a frame of its own, a result
// box's text is one whole run, one object has focus at a time, Escape
// leaves the secondary windows, every result as one text, and Qt's own
// texts in Russian.
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTest>

#include "kit/Controls.h"
#include "kit/Memo.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/ChartTexts.h"
#include "windows/ResultsWindow.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

using ScreenReader = ProgramFixture;

// Relative frequencies 0.08, 0.20, 0.30, 0.24, 0.15 and 0.03 over intervals
// from 280 on.
const std::vector<std::int32_t> From280 = Runs({{280, 8}, {330, 20}, {370, 30}, {410, 24}, {450, 15}, {490, 3}});

void Activate(QWidget* window) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void RunEveryCommand(TForm1* form1) {
  ProgramFixture::ClickOk(form1->BitBtn1);
  ProgramFixture::ClickOk(form1->BitBtn3);
  ProgramFixture::ClickOk(form1->BitBtn5);
  ProgramFixture::ClickOk(form1->Button1);
}

// Every accessible object under `root`, table cells included.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(root);
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* child = root->child(i)) Walk(child, visit);
  }
}

// A screen reader takes the nearest frame, window or dialog for the window
// an object lies in; under a form, none may stand between.
TEST_F(ScreenReader, NoControlLiesInAFrameOfItsOwn) {
  WriteSample(From280);
  RunEveryCommand(Form1);
  QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Form1->Panel1);
  EXPECT_EQ(panel->role(), QAccessible::Grouping);
  EXPECT_EQ(panel->text(QAccessible::Name), "Таблицы частот");
  int controls = 0;
  for (QWidget* form : std::initializer_list<QWidget*>{Form1, Form3, Form4, Windows().Results}) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
      if (control->focusPolicy() == Qt::NoFocus || control->isWindow()) continue;
      ++controls;
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
      ASSERT_NE(node, nullptr);
      for (node = node->parent(); node != nullptr && node->object() != form; node = node->parent()) {
        const QAccessible::Role role = node->role();
        EXPECT_TRUE(role != QAccessible::Border && role != QAccessible::Window && role != QAccessible::Dialog)
            << control->objectName().toStdString() << " lies in a " << role << ": "
            << node->text(QAccessible::Name).toStdString();
      }
      EXPECT_NE(node, nullptr) << control->objectName().toStdString();
    }
  }
  EXPECT_GT(controls, 15);
}

// A reader reads a line run by run: each offset's run is the whole text.
TEST_F(ScreenReader, ResultBoxesReadAsOneWholeRun) {
  WriteSample(Range(301, 400));  // range 99; mean 350.500
  RunEveryCommand(Form1);
  for (TEdit* box : {Form1->Edit1, Form4->Edit1, Form4->Edit2, Form4->Edit3}) {
    SCOPED_TRACE(box->objectName().toStdString() + " " + box->text().toStdString());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    ASSERT_NE(text, nullptr);
    const int length = static_cast<int>(box->text().size());
    EXPECT_EQ(text->characterCount(), length);
    EXPECT_EQ(text->text(0, length), box->text());
    for (int offset = 0; offset < length; ++offset) {
      int start = -1;
      int end = -1;
      text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << offset;
      EXPECT_EQ(end, length) << offset;
    }
  }
  EXPECT_EQ(Form1->Edit1->text(), "99");
  EXPECT_EQ(Form4->Edit1->text(), "350.500");
}

// One control claims focus at a time: the focused one (and in a grid, with
// the grid, the cell its cursor is on); no other grid's cell.
TEST_F(ScreenReader, OneControlHasFocusAtATime) {
  WriteSample(From280);
  Activate(Form1);
  ClickOk(Form1->BitBtn3);  // focus on the first table
  const auto focused = [this] {
    QStringList names;
    Walk(QAccessible::queryAccessibleInterface(Form1), [&names](QAccessibleInterface* node) {
      if (node->state().focused) names << node->text(QAccessible::Name);
    });
    return names;
  };
  const QString first = QStringLiteral("Статистический ряд");
  EXPECT_EQ(focused(), QStringList({first, "8"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(focused(), QStringList({first, "20"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(focused(), QStringList({"Эмпирическая плотность вероятности", "0.200"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(focused(), QStringList({"Убрать таблицы с экрана"}));
  // Back in the first grid, its cursor is where it was left.
  Form1->StringGrid1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focused(), QStringList({first, "20"}));
}

TEST_F(ScreenReader, CommandsMoveFocusToTheirResult) {
  WriteSample(From280);
  Activate(Form1);
  ClickOk(Form1->BitBtn1);
  EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
  EXPECT_FALSE(Form1->Edit1->hasSelectedText());  // said once, not as a selection too
  ClickOk(Form1->BitBtn3);
  EXPECT_EQ(QApplication::focusWidget(), Form1->StringGrid1);
  ClickOk(Form1->Button1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form4));
  EXPECT_EQ(QApplication::focusWidget(), Form4->Edit1);
  // Tab into a result box leaves its text unselected, so the box is said once.
  QTest::keyClick(Form4->Edit1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Form4->Edit2);
  EXPECT_FALSE(Form4->Edit2->hasSelectedText());
}

TEST_F(ScreenReader, EscapeHidesTheChartsAndMomentsWindowsAndReturnsToTheMainWindow) {
  WriteSample(From280);
  Activate(Form1);
  ClickOk(Form1->BitBtn3);
  ClickOk(Form1->BitBtn5);
  for (TForm* window : std::initializer_list<TForm*>{Form3, Form4}) {
    SCOPED_TRACE(window->objectName().toStdString());
    window->Show();
    Activate(window);
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
  }
  EXPECT_EQ(Form3->Series3->Count(), 7);  // hiding removes nothing
  // The main window is not closed by Escape.
  QTest::keyClick(Form1->BitBtn1, Qt::Key_Escape);
  EXPECT_TRUE(Form1->isVisible());
}

TEST_F(ScreenReader, EveryResultAsOneTextWithItsOwnKey) {
  Activate(Form1);
  QTest::keyClick(Form1, Qt::Key_T, Qt::ControlModifier);
  TResultsForm* results = Windows().Results;
  ASSERT_TRUE(results->isVisible());
  EXPECT_EQ(results->Memo1->toPlainText(),
            "Размах ещё не найден: его даёт кнопка «Построение графика Вариационного ряда».\n"
            "Таблицы частот ещё не найдены: их даёт кнопка «Построение трех таблиц Стат.ряд,Ряд распр. "
            "Эмпирич.плотность».\n"
            "Моменты выборки ещё не найдены: их даёт кнопка «Задание 2».");
  QTest::keyClick(results->Memo1, Qt::Key_Escape);
  EXPECT_FALSE(results->isVisible());

  WriteSample(From280);
  RunEveryCommand(Form1);
  Activate(Form1);
  QTest::keyClick(Form1, Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitForWindowActive(results));
  const QString text =
      "Размах 210.\n"
      "Интервал [280..320]: nj 8, p*j 0.08, f*(xi) 0.200.\n"
      "Интервал [320..360]: nj 20, p*j 0.20, f*(xi) 0.500.\n"
      "Интервал [360..400]: nj 30, p*j 0.30, f*(xi) 0.750.\n"
      "Интервал [400..440]: nj 24, p*j 0.24, f*(xi) 0.600.\n"
      "Интервал [440..480]: nj 15, p*j 0.15, f*(xi) 0.375.\n"
      "Интервал [480..520]: nj 3, p*j 0.03, f*(xi) 0.075.\n"
      "Математическое ожидание " +
      Form4->Edit1->text() + ".\nДисперсия " + Form4->Edit2->text() + ".\nСреднее квадратическое отклонение q*x " +
      Form4->Edit3->text() + ".";
  EXPECT_EQ(results->Memo1->toPlainText(), text);
  EXPECT_EQ(QApplication::focusWidget(), results->Memo1);
  EXPECT_TRUE(results->Memo1->isReadOnly());
  // The arrows move a caret from line to line, for a reader to say each.
  EXPECT_EQ(results->Memo1->textCursor().blockNumber(), 0);
  QTest::keyClick(results->Memo1, Qt::Key_Down);
  EXPECT_EQ(results->Memo1->textCursor().blockNumber(), 1);

  QTest::keyClick(results->Memo1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), results->Button1);
  ClickOk(results->Button1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text + "\n");
}

// What each symbol and window is, said beside the visible captions, which
// stay as they are.
TEST_F(ScreenReader, DescriptionsSayWhatTheSymbolsAre) {
  const auto description = [](QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
  };
  Form1->MakeTablesPanel();
  const struct {
    QWidget* widget;
    const char* says;
  } cases[] = {
      {Form1->StringGrid1, "nj — частота"},
      {Form1->StringGrid2, "p*j — относительная частота"},
      {Form1->StringGrid3, "f*(xi) — эмпирическая плотность"},
      {Form4->Edit3, "q*x — среднее квадратическое отклонение"},
      {Form1->Edit1, "Размах выборки"},
      {Form1->Panel1, "Три таблицы"},
      {Form3, "Окно графиков"},
      {Form4, "Окно моментов выборки"},
  };
  for (const auto& c : cases) EXPECT_TRUE(description(c.widget).contains(c.says)) << c.says;
  EXPECT_EQ(Form3->windowTitle(), "Form3");
  EXPECT_EQ(Form1->Panel1->Caption(), "Panel1");
}

// With no sample read, the charts window draws the all-zero state: its
// points are said, and no peak, as there is none.
TEST_F(ScreenReader, ChartsOfTheAllZeroStateNameNoPeak) {
  RemoveSample();
  ASSERT_TRUE(Click(Form1->BitBtn3).has_value());  // the error box
  ClickOk(Form1->BitBtn5);
  const auto description = [](QWidget* chart) {
    return QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description);
  };
  EXPECT_EQ(description(Form3->Chart1),
            "Полигон частот. Точки полигона, середина интервала и p*j: 20: 0.00, 60: 0.00, 100: 0.00, 140: 0.00, "
            "180: 0.00, 220: 0.00.");
  EXPECT_TRUE(description(Form3->Chart2).endsWith("[200..240]: 0.000.")) << description(Form3->Chart2).toStdString();
}

TEST(ChartTextsTest, SamplesTakeTheirRussianPlural) {
  const std::pair<int, const char*> cases[] = {{1, "1 выборка"},   {2, "2 выборки"},   {4, "4 выборки"},
                                               {5, "5 выборок"},   {11, "11 выборок"}, {14, "14 выборок"},
                                               {21, "21 выборка"}, {22, "22 выборки"}, {112, "112 выборок"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(SampleCountText(count), QString::fromUtf8(text));
}

// Qt's own texts (the folder dialog's labels and buttons) are Russian.
TEST_F(ScreenReader, QtsOwnTextsAreRussian) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Directory:"), "Directory:");
}

}  // namespace
