// What a keyboard user and a screen reader's user meet: the tab chain
// through every control of the main window and its panel, Enter and Space
// on a focused button, the grids' headers and the charts' descriptions as
// Qt's accessibility interface gives them, and windows that grow.
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <qcustomplot.h>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

using KeyboardAndReader = ProgramFixture;

// Relative frequencies 0.08, 0.20, 0.30, 0.24, 0.15 and 0.03 over intervals
// from 280 on.
const std::vector<std::int32_t> From280 = Runs({{280, 8}, {330, 20}, {370, 30}, {410, 24}, {450, 15}, {490, 3}});

QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
}

void Activate(QWidget* window) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

struct KeyStep {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* focus;  // the control that has focus afterwards
  int col = -1;       // and, in a grid, its cursor's cell
  int row = -1;
};

TEST_F(KeyboardAndReader, KeysReachAndPressEveryControlOfTheMainWindowAndPanel) {
  WriteSample(From280);
  Activate(Form1);
  Form1->BitBtn1->setFocus(Qt::TabFocusReason);
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const KeyStep steps[] = {
      {Qt::Key_Return, none, "Edit1"},  // chart command: focus on its result; Chart1 and BitBtn2 join the chain
      {Qt::Key_Backtab, Qt::ShiftModifier, "Chart1"},
      {Qt::Key_Tab, none, "Edit1"},
      {Qt::Key_Tab, none, "BitBtn2"},
      {Qt::Key_Tab, none, "BitBtn3"},  // Panel1 hidden: nothing of it in the chain
      {Qt::Key_Backtab, Qt::ShiftModifier, "BitBtn2"},
      {Qt::Key_Enter, Qt::KeypadModifier, "BitBtn3"},  // hide chart: BitBtn2 disabled, focus moves on
      {Qt::Key_Space, none, "StringGrid1", 1, 1},      // tables command: focus on the first table's first value
      {Qt::Key_Right, none, "StringGrid1", 2, 1},
      {Qt::Key_Left, none, "StringGrid1", 1, 1},
      {Qt::Key_Left, none, "StringGrid1", 1, 1},  // the row label is no stop
      {Qt::Key_Up, none, "StringGrid1", 1, 1},    // nor the headings
      {Qt::Key_End, none, "StringGrid1", 6, 1},
      {Qt::Key_Tab, none, "StringGrid2", 1, 1},  // Tab leaves a grid
      {Qt::Key_Tab, none, "StringGrid3", 1, 1},
      {Qt::Key_Backtab, Qt::ShiftModifier, "StringGrid2", 1, 1},
      {Qt::Key_Tab, none, "StringGrid3", 1, 1},
      {Qt::Key_Tab, none, "BitBtn4"},
      {Qt::Key_Tab, none, "BitBtn5"},
      {Qt::Key_Tab, none, "BitBtn3"},
      {Qt::Key_Tab, none, "Button1"},
      {Qt::Key_Tab, none, "BitBtn1"},  // round again, no trap
      {Qt::Key_Tab, none, "Edit1"},
      {Qt::Key_Tab, none, "StringGrid1", 6, 1},  // the cursor where it was left
      {Qt::Key_Tab, none, "StringGrid2", 1, 1},
      {Qt::Key_Tab, none, "StringGrid3", 1, 1},
      {Qt::Key_Tab, none, "BitBtn4"},
      {Qt::Key_Return, none, "BitBtn3"},  // hide tables: the panel's controls leave the chain
      {Qt::Key_Backtab, Qt::ShiftModifier, "Edit1"},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const KeyStep& step = steps[i];
    SCOPED_TRACE(testing::Message() << "step " << i << ", expecting " << step.focus);
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, step.key, step.modifiers);
    EXPECT_EQ(FocusName(), QString::fromLatin1(step.focus));
    if (step.col >= 0) {
      const auto* grid = qobject_cast<TStringGrid*>(QApplication::focusWidget());
      ASSERT_NE(grid, nullptr);
      EXPECT_EQ(grid->currentColumn(), step.col);
      EXPECT_EQ(grid->currentRow(), step.row);
    }
  }
  // What the presses did, as the commands say.
  EXPECT_FALSE(Form1->Chart1->isVisible());
  EXPECT_FALSE(Form1->Panel1->isVisible());
  EXPECT_EQ(Form1->Series1->Count(), 15);  // one chart command's worth
  EXPECT_EQ(Form1->StringGrid1->Cell(1, 1), "8");
}

TEST_F(KeyboardAndReader, EnterOnTheChartsButtonOpensTheChartsWindowWhoseChartsAreTabStops) {
  WriteSample(From280);
  Activate(Form1);
  Form1->BitBtn3->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Form1->BitBtn3, Qt::Key_Return);
  Form1->BitBtn5->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Form1->BitBtn5, Qt::Key_Return);
  ASSERT_TRUE(Form3->isVisible());
  EXPECT_EQ(Form3->Series3->Count(), 7);

  Activate(Form3);
  Form3->Chart1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Form3->Chart1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Form3->Chart2);
  QTest::keyClick(Form3->Chart2, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Form3->Chart1);
}

TEST_F(KeyboardAndReader, GridCellsReadWithTheirIntervalAndRowLabel) {
  WriteSample(From280);
  ClickOk(Form1->BitBtn3);
  const struct {
    TStringGrid* grid;
    const char* label;
    const char* values[6];
  } grids[] = {
      {Form1->StringGrid1, "nj", {"8", "20", "30", "24", "15", "3"}},
      {Form1->StringGrid2, "p*j", {"0.08", "0.20", "0.30", "0.24", "0.15", "0.03"}},
      {Form1->StringGrid3, "f*(xi)", {"0.200", "0.500", "0.750", "0.600", "0.375", "0.075"}},
  };
  const char* headings[6] = {"[280..320]", "[320..360]", "[360..400]", "[400..440]", "[440..480]", "[480..520]"};
  for (const auto& expected : grids) {
    SCOPED_TRACE(expected.label);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(expected.grid);
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    for (int col = 1; col <= 6; ++col) {
      SCOPED_TRACE(col);
      EXPECT_EQ(table->columnDescription(col), headings[col - 1]);
      QAccessibleInterface* cellInterface = table->cellAt(1, col);
      ASSERT_NE(cellInterface, nullptr);
      EXPECT_EQ(cellInterface->text(QAccessible::Name), expected.values[col - 1]);
      QAccessibleTableCellInterface* cell = cellInterface->tableCellInterface();
      ASSERT_NE(cell, nullptr);
      const QList<QAccessibleInterface*> columnHeaders = cell->columnHeaderCells();
      const QList<QAccessibleInterface*> rowHeaders = cell->rowHeaderCells();
      EXPECT_EQ(columnHeaders.size(), 1);
      EXPECT_EQ(rowHeaders.size(), 1);
      if (columnHeaders.size() != 1 || rowHeaders.size() != 1) continue;
      EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name), headings[col - 1]);
      EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), expected.label);
      // Qt makes the header cells afresh for each ask and leaves them to the asker.
      for (QAccessibleInterface* header : columnHeaders + rowHeaders) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
      }
    }
  }
  // The grid still looks as designed: its own header sections stay hidden.
  EXPECT_TRUE(Form1->StringGrid1->horizontalHeader()->isHidden());
  EXPECT_TRUE(Form1->StringGrid1->verticalHeader()->isHidden());
}

QString DescriptionOf(QWidget* chart) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(chart);
  return reader == nullptr ? QString() : reader->text(QAccessible::Description);
}

TEST_F(KeyboardAndReader, ChartDescriptionsSayTheNumbersOfEveryCommand) {
  const QString polygonNote = QStringLiteral("Числа этого графика — в таблицах панели главного окна.");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form3->Chart1)->role(), QAccessible::Chart);
  EXPECT_EQ(DescriptionOf(Form3->Chart1), "Полигон частот: Point, 0 точек; P*j(x), 0 точек. " + polygonNote);

  WriteSample(From280);
  ClickOk(Form1->BitBtn3);
  ClickOk(Form1->BitBtn5);
  const QString polygon = QStringLiteral(
      "Полигон частот. Точки полигона, середина интервала и p*j: 300: 0.08, 340: 0.20, 380: 0.30, 420: 0.24, "
      "460: 0.15, 500: 0.03. Наибольшая относительная частота — в интервале [360..400]: 0.30.");
  const QString histogram = QStringLiteral(
      "Гистограмма. Плотность f*(xi) по интервалам: [280..320]: 0.200, [320..360]: 0.500, [360..400]: 0.750, "
      "[400..440]: 0.600, [440..480]: 0.375, [480..520]: 0.075. Наибольшая плотность — в интервале "
      "[360..400]: 0.750.");
  EXPECT_EQ(DescriptionOf(Form3->Chart1), polygon);
  EXPECT_EQ(DescriptionOf(Form3->Chart2), histogram);
  ClickOk(Form1->BitBtn5);  // the same sample again: still one sample
  EXPECT_EQ(DescriptionOf(Form3->Chart2), histogram);

  ClickOk(Form1->BitBtn1);
  EXPECT_EQ(DescriptionOf(Form1->Chart1),
            "Эмпирическая функция распределения. F*(x) на границах интервалов (на графике — в процентах): "
            "F*(280) = 0.08, F*(320) = 0.08, F*(360) = 0.28, F*(400) = 0.58, F*(440) = 0.82, F*(480) = 0.97, "
            "F*(520) = 1.00. Быстрее всего F*(x) растёт в интервале [360..400]: на 0.30.");

  // An edited sample drawn over the first: the charts say they hold two,
  // and give the numbers of the last.
  WriteSample(Runs({{280, 50}, {400, 50}}));
  ClickOk(Form1->BitBtn1);
  ClickOk(Form1->BitBtn3);
  ClickOk(Form1->BitBtn5);
  const QString two = QStringLiteral("На графике 2 выборки, линии проходят через точки всех; числа ниже — последней. ");
  EXPECT_TRUE(DescriptionOf(Form1->Chart1).contains(two + "F*(x) на границах интервалов"))
      << DescriptionOf(Form1->Chart1).toStdString();
  EXPECT_TRUE(DescriptionOf(Form1->Chart1).contains("F*(400) = 1.00"));
  EXPECT_TRUE(DescriptionOf(Form3->Chart1).contains(two + "Точки полигона, середина интервала и p*j: 300: 0.50,"))
      << DescriptionOf(Form3->Chart1).toStdString();
  EXPECT_TRUE(
      DescriptionOf(Form3->Chart2).endsWith("Наибольшая плотность — в интервалах [280..320] и [360..400]: 1.250."))
      << DescriptionOf(Form3->Chart2).toStdString();
}

TEST_F(KeyboardAndReader, ResultBoxesAreAnnouncedReadOnlyYetTakeTyping) {
  for (TEdit* box : {Form1->Edit1, Form4->Edit1, Form4->Edit2, Form4->Edit3}) {
    SCOPED_TRACE(box->accessibleName().toStdString());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->state().readOnly);
    EXPECT_FALSE(reader->state().editable);
    EXPECT_FALSE(box->isReadOnly());
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form1->Edit1)->text(QAccessible::Value), "Edit1");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form1->Edit1)->text(QAccessible::Name), "Размах колебаний равен:");
  Form4->Show();
  Activate(Form4);
  Form4->Edit2->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(Form4->Edit2, "12");
  EXPECT_EQ(Form4->Edit2->text(), "12");
}

// An enlarged window stretches its charts over the extra room; every other
// control keeps its designed place, and the designed size is the smallest.
TEST_F(KeyboardAndReader, GrownWindowsGrowTheirChartsOnly) {
  Form3->Show();
  QApplication::processEvents();
  EXPECT_EQ(Form3->minimumSize(), QSize(778, 524));
  EXPECT_EQ(Form3->Chart1->geometry(), QRect(24, 32, 353, 449));
  Form3->resize(778 + 200, 524 + 100);
  QApplication::processEvents();
  // The span of both charts, 24 to 761, takes the 200 extra pixels.
  const QRect chart1 = Form3->Chart1->geometry();
  const QRect chart2 = Form3->Chart2->geometry();
  EXPECT_EQ(chart1.left(), 24);
  EXPECT_EQ(chart1.top(), 32);
  EXPECT_EQ(chart1.height(), 449 + 100);
  EXPECT_GT(chart1.width(), 353 + 90);
  EXPECT_LT(chart1.right(), chart2.left());
  EXPECT_EQ(chart2.right() + 1, 761 + 200);
  EXPECT_EQ(chart2.bottom() + 1, 481 + 100);
  EXPECT_EQ(Form3->Chart1->Plot()->width(), chart1.width());

  Form1->MakeTablesPanel();
  Form1->resize(812 + 100, 612 + 50);
  QApplication::processEvents();
  EXPECT_EQ(Form1->Chart1->geometry(), QRect(8, 88, 649 + 100, 497 + 50));
  EXPECT_EQ(Form1->Panel1->geometry(), QRect(8, 88, 649, 353));
  EXPECT_EQ(Form1->Button1->geometry(), QRect(560, 16, 129, 25));
  EXPECT_EQ(Form1->StringGrid1->geometry(), QRect(40, 40, 534, 54));

  Form1->resize(812, 612);  // back to the designed size, and the chart with it
  QApplication::processEvents();
  EXPECT_EQ(Form1->Chart1->geometry(), QRect(8, 88, 649, 497));
}

}  // namespace
