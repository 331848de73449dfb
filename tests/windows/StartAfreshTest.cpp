// Program::StartAfresh, which a class run does before each folder: after
// every command on one sample, the windows and the state are as a new
// program's, and the next sample's charts hold its points alone.

#include <functional>

#include <QFile>
#include <QTemporaryDir>

#include "core/AnswerCheck.h"
#include "kit/Controls.h"
#include "kit/Memo.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/ResultsWindow.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

namespace {

using StartAfresh = ProgramFixture;

void RunAllCommands(TForm1& form1) {
  ProgramFixture::ClickOk(form1.BitBtn1);
  ProgramFixture::ClickOk(form1.BitBtn3);
  ProgramFixture::ClickOk(form1.BitBtn5);
  ProgramFixture::ClickOk(form1.Button1);
}

std::vector<Unit2::PointList> AllSeries(const ProgramWindows& windows) {
  std::vector<Unit2::PointList> points;
  for (TChart* chart : {windows.Form1->Chart1, windows.Form3->Chart1, windows.Form3->Chart2})
    for (const TChartSeries* series : chart->Series()) points.push_back(PointsOf(*series));
  return points;
}

TEST_F(StartAfresh, LeavesWhatStartUpMadeAndNothingOfTheSampleBefore) {
  WriteSample(Range(300, 399));
  RunAllCommands(*Form1);
  program_->StartAfresh();

  for (const Unit2::PointList& series : AllSeries(Windows())) EXPECT_TRUE(series.empty());
  for (const TStringGrid* grid : {Form1->StringGrid1, Form1->StringGrid2, Form1->StringGrid3})
    for (int col = 0; col < grid->ColCount(); ++col)
      for (int row = 0; row < grid->RowCount(); ++row) EXPECT_EQ(grid->Cell(col, row), QString());
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("Edit1"));
  for (const TEdit* edit : {Form4->Edit1, Form4->Edit2, Form4->Edit3}) EXPECT_EQ(edit->text(), QString());
  EXPECT_FALSE(Form1->Chart1->isVisibleTo(Form1));
  EXPECT_FALSE(Form1->Panel1->isVisibleTo(Form1));
  EXPECT_FALSE(Form1->BitBtn2->isEnabled());
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_FALSE(Form4->isVisible());
  const Unit2::SampleState& sample = program_->Sample();
  EXPECT_EQ(Unit2::At(sample.SortedGrid, 1), 0);
  EXPECT_EQ(Unit2::At(sample.SortedGrid, 100), 0);
  EXPECT_EQ(sample.IntervalTable.Counts[0], 0.0);

  // The next sample's charts hold its points alone: one set each, as in a
  // new program (100 distinct values: 203 steps' points; 6 and 7 points).
  WriteSample(Range(290, 389));
  RunAllCommands(*Form1);
  EXPECT_EQ(Form1->Series1->Count(), 203);
  EXPECT_EQ(Form3->Series1->Count(), 6);
  EXPECT_EQ(Form3->Series2->Count(), 6);
  EXPECT_EQ(Form3->Series3->Count(), 7);
  EXPECT_EQ(PointsOf(*Form3->Series1).front().x, 310);
}

// "Начать заново" and another folder leave nothing of the student before
// in the results window and the checking window: the next student's answers
// are checked against their own sample alone.
TEST_F(StartAfresh, ResultsAndCheckingWindowsStartAsNew) {
  QTemporaryDir other;
  const struct {
    const char* name;
    std::function<void(TForm1&)> start;
  } starts[] = {
      {"Начать заново", [](TForm1& form1) { form1.StartAgainClick(nullptr); }},
      {"another folder", [&other](TForm1& form1) { form1.OpenFolder(other.path()); }},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.name);
    WriteSample(Range(280, 379));
    Form1->SetFolder(QString::fromStdString(Folder().string()));
    RunAllCommands(*Form1);
    Form1->AllResultsClick(nullptr);
    TForm5& Form5 = *Windows().Form5;
    Form1->CheckAnswersClick(nullptr);
    ASSERT_EQ(Form5.Label[3]->text(), QStringLiteral("[280..320]"));
    Form5.AnswerBox(0)->setText(QStringLiteral("99"));
    Form5.AnswerBox(1)->setText(QStringLiteral("7"));
    ClickOk(Form5.Button1);
    ASSERT_FALSE(Form5.Memo1->toPlainText().isEmpty());

    start.start(*Form1);
    EXPECT_FALSE(Windows().Results->isVisible());
    EXPECT_FALSE(Form5.isVisible());
    for (std::size_t i = 0; i < Unit2::AnswerFieldCount; ++i) {
      EXPECT_EQ(Form5.AnswerBox(i)->text(), QString()) << i;
      EXPECT_EQ(Form5.VerdictLabel(i)->text(), QString()) << i;
    }
    EXPECT_EQ(Form5.Memo1->toPlainText(), QString());

    // The next sample: its headings, and no result of the one before.
    WriteSample(Range(300, 399));
    const QString copy = other.filePath(QStringLiteral("dann.txt"));
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(File("dann.txt").string()), copy));
    Form1->CheckAnswersClick(nullptr);
    EXPECT_EQ(Form5.Label[3]->text(), QStringLiteral("[300..340]"));
    Form1->AllResultsClick(nullptr);
    EXPECT_TRUE(Windows().Results->Memo1->toPlainText().startsWith(QStringLiteral("Размах ещё не найден")));
    Form5.Hide();
    Windows().Results->Hide();
  }
}

}  // namespace
