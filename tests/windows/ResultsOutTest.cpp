// Results out of the windows: a table pastes as a grid, a chart copies and
// offers its formats, the main window's folder command.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "kit/Controls.h"
#include "kit/Memo.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "tests/kit/OpenMenu.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/ResultsWindow.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

using ResultsOut = ProgramFixture;

// The menu of a right click at `at` in `widget`, its item `choose` chosen.
QStringList RightClickMenu(QWidget& widget, QPoint at, const QString& choose = QString()) {
  return UseMenu([&widget, at] { RightClick(widget, at); }, choose).texts;
}

TEST_F(ResultsOut, TablesCopyAsTabSeparatedGrids) {
  WriteSample(Range(280, 379));
  ClickOk(Form1->BitBtn3);
  TStringGrid& grid = *Form1->StringGrid2;

  EXPECT_EQ(RightClickMenu(grid, QPoint(100, 40), QStringLiteral("Копировать таблицу")),
            QStringList({QStringLiteral("Копировать таблицу")}));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            QStringLiteral("\t[280..320]\t[320..360]\t[360..400]\t[400..440]\t[440..480]\t[480..520]\n"
                           "p*j\t0.41\t0.40\t0.19\t0.00\t0.00\t0.00\n")
                .toStdString());

  // Ctrl+C: the selected cells with their headings and their row's label.
  grid.setFocus();
  grid.setRangeSelected(QTableWidgetSelectionRange(1, 2, 1, 3), true);
  QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            QStringLiteral("\t[320..360]\t[360..400]\np*j\t0.40\t0.19\n").toStdString());
}

TEST_F(ResultsOut, ChartMenuSavesAndCopies) {
  WriteSample(Range(280, 379));
  ClickOk(Form1->BitBtn3);
  ClickOk(Form1->BitBtn5);
  TChart& chart = *Form3->Chart2;
  QApplication::clipboard()->clear();
  EXPECT_EQ(RightClickMenu(chart, QPoint(180, 220), QStringLiteral("Копировать")),
            QStringList({QStringLiteral("Сохранить как…"), QStringLiteral("Копировать")}));
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(377, 449));
}

// The commands read the chosen folder's sample and write its "dann.rez";
// the current folder's files are left alone.
TEST_F(ResultsOut, CommandsWorkInTheChosenFolder) {
  WriteSample(Range(280, 379));
  QTemporaryDir other;
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), other.filePath(QStringLiteral("dann.txt"))));
  Form1->SetFolder(other.path());
  ClickOk(Form1->BitBtn1);
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("240"));
  EXPECT_TRUE(QFile::exists(other.filePath(QStringLiteral("dann.rez"))));
  EXPECT_FALSE(RezBytes().has_value());

  // The background, right of the commands' controls.
  EXPECT_EQ(
      RightClickMenu(*Form1, QPoint(740, 300)),
      QStringList({QStringLiteral("Открыть папку…"), QStringLiteral("Начать заново"), QStringLiteral("Открыть пример"),
                   QStringLiteral("Проверить мои ответы"), QStringLiteral("Все результаты текстом"),
                   QStringLiteral("Сохранить отчёт…"), QStringLiteral("Печать…")}));
  bool bound = false;
  for (const QAction* action : Form1->actions())
    bound = bound || action->shortcut() == QKeySequence(QKeySequence::Open);
  EXPECT_TRUE(bound);
}

// The results text says what the commands computed, whatever a student
// types into the boxes that show it, and the open window follows each
// command.
TEST_F(ResultsOut, ResultsTextIsTheCommandsNotTheBoxes) {
  WriteSample(Range(280, 379));
  TResultsForm& results = *Windows().Results;
  const auto lines = [&results] { return results.Memo1->toPlainText().split(QLatin1Char('\n')); };
  const auto type = [](TEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
  };

  // Typed before any command: nothing is found yet.
  type(Form1->Edit1, QStringLiteral("999"));
  type(Form4->Edit2, QStringLiteral("5"));
  Form1->AllResultsClick(nullptr);
  ASSERT_TRUE(results.isVisible());
  EXPECT_EQ(lines().size(), 3);
  for (const QString& line : lines()) EXPECT_TRUE(line.contains(QStringLiteral("ещё не найден"))) << line.toStdString();

  // Each command renews the open window: its line, then the lines after.
  const struct {
    QAbstractButton* button;
    int line;
    QString says;
    int count;
  } commands[] = {
      {Form1->BitBtn1, 0, QStringLiteral("Размах 99."), 3},
      {Form1->BitBtn3, 1, QStringLiteral("Интервал [280..320]: nj 41, p*j 0.41, f*(xi) 1.025."), 8},
      {Form1->Button1, 7, QStringLiteral("Математическое ожидание 329.500."), 10},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.says.toStdString());
    ClickOk(command.button);
    ASSERT_EQ(lines().size(), command.count);
    EXPECT_EQ(lines()[command.line], command.says);
  }
  EXPECT_EQ(lines()[8], QStringLiteral("Дисперсия 841.6667."));

  // Typed after them: the text stays the program's.
  const QString before = results.Memo1->toPlainText();
  type(Form1->Edit1, QStringLiteral("999"));
  Form4->Edit2->clear();
  type(Form4->Edit2, QStringLiteral("1.0000"));
  Form1->AllResultsClick(nullptr);
  EXPECT_EQ(results.Memo1->toPlainText(), before);
}

}  // namespace
