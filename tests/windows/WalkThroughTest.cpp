// The whole program walked through once as a new user would: every command
// on the example sample, then on an edited sample, then without a sample.
// After each step every visible text, the visibility of every window and
// control, the number of points in every series and the bytes of "dann.rez"
// are compared with what that step must leave.
//
// The expected numbers are worked out by hand from the samples, not by the
// program's core, so that a fault in the core shows here too.
#include <array>

#include <QApplication>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

using WalkThrough = ProgramFixture;

// The sample of examples/dann.txt, in its file order: smallest 280, largest
// 520, 81 distinct values.
const std::vector<std::int32_t> ExampleSample = {
    414, 355, 289, 426, 406, 344, 421, 469, 453, 315, 386, 443, 398, 307, 468, 350, 370, 337, 429, 418,
    388, 396, 415, 404, 339, 456, 451, 380, 313, 297, 355, 440, 301, 345, 428, 340, 361, 362, 423, 362,
    348, 332, 397, 404, 389, 479, 382, 424, 514, 362, 417, 454, 341, 395, 474, 390, 398, 400, 354, 407,
    424, 440, 370, 385, 354, 344, 459, 444, 416, 393, 334, 366, 437, 413, 346, 379, 362, 280, 338, 520,
    393, 471, 452, 409, 502, 400, 359, 453, 413, 349, 418, 374, 331, 404, 386, 364, 458, 287, 399, 390};

// The edited sample: five distinct values from 283 to 500, written from the
// largest down.
const std::vector<std::int32_t> EditedSample = {
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 483, 483, 483, 483, 483, 483, 483, 483, 483, 483,
    483, 483, 483, 483, 483, 483, 483, 483, 483, 483, 420, 420, 420, 420, 420, 420, 420, 420, 420, 420,
    420, 420, 420, 420, 420, 420, 420, 420, 420, 420, 420, 420, 420, 420, 420, 420, 420, 420, 330, 330,
    330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330, 330,
    330, 330, 330, 330, 330, 330, 330, 330, 283, 283, 283, 283, 283, 283, 283, 283, 283, 283, 283, 283};

using Row = std::array<const char*, 6>;

struct Tables {
  Row headings, counts, relFreqs, densities;
};

// 280 to 520 holds 8, 20, 30, 24, 15 and 3 values; 520 closes the sixth.
const Tables ExampleTables = {{"[280..320]", "[320..360]", "[360..400]", "[400..440]", "[440..480]", "[480..520]"},
                              {"8", "20", "30", "24", "15", "3"},
                              {"0.08", "0.20", "0.30", "0.24", "0.15", "0.03"},
                              {"0.200", "0.500", "0.750", "0.600", "0.375", "0.075"}};

// 483 closes the fifth interval; nothing lies in the third.
const Tables EditedTables = {{"[283..323]", "[323..363]", "[363..403]", "[403..443]", "[443..483]", "[483..523]"},
                             {"12", "30", "0", "28", "20", "10"},
                             {"0.12", "0.30", "0.00", "0.28", "0.20", "0.10"},
                             {"0.300", "0.750", "0.000", "0.700", "0.500", "0.250"}};

struct MomentTexts {
  const char* mean;
  const char* variance;
  const char* stdDev;
};

const MomentTexts NoMoments = {"", "", ""};
// Sum 39231, sum of squares 15647815.
const MomentTexts ExampleMoments = {"392.310", "2596.9837", "50.9606"};
// Sum 39716, sum of squares 16333048.
const MomentTexts EditedMoments = {"397.160", "5650.9236", "75.1726"};

// A chart command appends 3 + 2 x (distinct values) step points and the
// thinned line's points: 165 and 12 for the example, 13 and 6 for the
// edited sample (283, 330, 420 and 483 join the thinned line, 500 does not).
// A charts window command appends 6, 6 and 7 points.
struct SeriesCounts {
  int form1Series1, form1Series2;
  int form3Series1, form3Series2, form3Series3;
};

// What the program shows after a step.
struct State {
  bool chartShown;
  bool hideChartEnabled;
  const char* range;
  bool panelShown;
  const Tables* tables;  // nullptr: every cell empty
  bool chartsWindowShown;
  bool momentsWindowShown;
  MomentTexts moments;
  SeriesCounts points;
  const std::vector<std::int32_t>* rezSample;  // nullptr: no "dann.rez"
};

enum class FileChange { None, WriteEdited, Delete };
enum class Command { None, Chart, HideChart, Tables, HideTables, ChartsWindow, Moments };

struct Step {
  const char* what;
  FileChange file;
  Command command;
  const char* error;  // the error box's text; nullptr: no error box
  State after;
};

const Step Walk[] = {
    {"start",
     FileChange::None,
     Command::None,
     nullptr,
     {false, false, "Edit1", false, nullptr, false, false, NoMoments, {0, 0, 0, 0, 0}, nullptr}},
    {"chart command",
     FileChange::None,
     Command::Chart,
     nullptr,
     {true, true, "240", false, nullptr, false, false, NoMoments, {165, 12, 0, 0, 0}, &ExampleSample}},
    {"hide chart command",
     FileChange::None,
     Command::HideChart,
     nullptr,
     {false, false, "240", false, nullptr, false, false, NoMoments, {165, 12, 0, 0, 0}, &ExampleSample}},
    {"tables command",
     FileChange::None,
     Command::Tables,
     nullptr,
     {false, false, "240", true, &ExampleTables, false, false, NoMoments, {165, 12, 0, 0, 0}, &ExampleSample}},
    {"charts window command",
     FileChange::None,
     Command::ChartsWindow,
     nullptr,
     {false, false, "240", true, &ExampleTables, true, false, NoMoments, {165, 12, 6, 6, 7}, &ExampleSample}},
    {"moments command",
     FileChange::None,
     Command::Moments,
     nullptr,
     {false, false, "240", true, &ExampleTables, true, true, ExampleMoments, {165, 12, 6, 6, 7}, &ExampleSample}},
    {"hide tables command",
     FileChange::None,
     Command::HideTables,
     nullptr,
     {false, false, "240", false, &ExampleTables, false, true, ExampleMoments, {165, 12, 6, 6, 7}, &ExampleSample}},

    {"edited dann.txt, chart command",
     FileChange::WriteEdited,
     Command::Chart,
     nullptr,
     {true, true, "217", false, &ExampleTables, false, true, ExampleMoments, {178, 18, 6, 6, 7}, &EditedSample}},
    {"edited dann.txt, tables command",
     FileChange::None,
     Command::Tables,
     nullptr,
     {true, true, "217", true, &EditedTables, false, true, ExampleMoments, {178, 18, 6, 6, 7}, &EditedSample}},
    {"edited dann.txt, charts window command",
     FileChange::None,
     Command::ChartsWindow,
     nullptr,
     {true, true, "217", true, &EditedTables, true, true, ExampleMoments, {178, 18, 12, 12, 14}, &EditedSample}},
    {"edited dann.txt, moments command",
     FileChange::None,
     Command::Moments,
     nullptr,
     {true, true, "217", true, &EditedTables, true, true, EditedMoments, {178, 18, 12, 12, 14}, &EditedSample}},

    {"deleted dann.txt, chart command",
     FileChange::Delete,
     Command::Chart,
     "File not found.",
     {true, true, "217", true, &EditedTables, true, true, EditedMoments, {178, 18, 12, 12, 14}, &EditedSample}},
    {"deleted dann.txt, tables command",
     FileChange::None,
     Command::Tables,
     "File not found.",
     {true, true, "217", true, &EditedTables, true, true, EditedMoments, {178, 18, 12, 12, 14}, &EditedSample}},
    {"deleted dann.txt, moments command",
     FileChange::None,
     Command::Moments,
     "File not found.",
     {true, true, "217", true, &EditedTables, true, true, EditedMoments, {178, 18, 12, 12, 14}, &EditedSample}},
    // It reads no file: it appends the last grouping's points once more.
    {"deleted dann.txt, charts window command",
     FileChange::None,
     Command::ChartsWindow,
     nullptr,
     {true, true, "217", true, &EditedTables, true, true, EditedMoments, {178, 18, 18, 18, 21}, &EditedSample}},
};

QAbstractButton* ButtonOf(const ProgramWindows& w, Command command) {
  switch (command) {
    case Command::Chart:
      return w.Form1->BitBtn1;
    case Command::HideChart:
      return w.Form1->BitBtn2;
    case Command::Tables:
      return w.Form1->BitBtn3;
    case Command::HideTables:
      w.Form1->MakeTablesPanel();
      return w.Form1->BitBtn4;
    case Command::ChartsWindow:
      w.Form1->MakeTablesPanel();
      return w.Form1->BitBtn5;
    case Command::Moments:
      return w.Form1->Button1;
    case Command::None:
      break;
  }
  return nullptr;
}

void ExpectGrids(const ProgramWindows& w, const Tables* tables) {
  w.Form1->MakeTablesPanel();
  TStringGrid* grids[] = {w.Form1->StringGrid1, w.Form1->StringGrid2, w.Form1->StringGrid3};
  const char* labels[] = {"nj", "p*j", "f*(xi)"};
  for (int g = 0; g < 3; ++g) {
    TStringGrid* grid = grids[g];
    const Row* values = tables == nullptr ? nullptr
                        : g == 0          ? &tables->counts
                        : g == 1          ? &tables->relFreqs
                                          : &tables->densities;
    EXPECT_EQ(grid->Cell(0, 0), "") << labels[g];
    EXPECT_EQ(grid->Cell(0, 1), tables ? labels[g] : "") << labels[g];
    for (int col = 1; col <= 6; ++col) {
      EXPECT_EQ(grid->Cell(col, 0), tables ? tables->headings[col - 1] : "") << labels[g] << ", column " << col;
      EXPECT_EQ(grid->Cell(col, 1), values ? (*values)[col - 1] : "") << labels[g] << ", column " << col;
    }
  }
}

void ExpectState(const ProgramFixture& program, const ProgramWindows& w, const State& e) {
  // The main window and its controls.
  EXPECT_TRUE(w.Form1->isVisible());
  for (QWidget* always : std::initializer_list<QWidget*>{w.Form1->Label1, w.Form1->Edit1, w.Form1->BitBtn1,
                                                         w.Form1->BitBtn2, w.Form1->BitBtn3, w.Form1->Button1})
    EXPECT_TRUE(always->isVisible()) << always->objectName().toStdString();
  EXPECT_TRUE(w.Form1->BitBtn1->isEnabled());
  EXPECT_EQ(w.Form1->BitBtn2->isEnabled(), e.hideChartEnabled);
  EXPECT_EQ(w.Form1->Chart1->isVisible(), e.chartShown);
  EXPECT_EQ(w.Form1->Edit1->text(), e.range);

  // The tables panel.
  EXPECT_EQ(w.Form1->Panel1->isVisible(), e.panelShown);
  w.Form1->MakeTablesPanel();
  for (QWidget* onPanel : std::initializer_list<QWidget*>{w.Form1->StringGrid1, w.Form1->StringGrid2,
                                                          w.Form1->StringGrid3, w.Form1->BitBtn4, w.Form1->BitBtn5})
    EXPECT_EQ(onPanel->isVisible(), e.panelShown) << onPanel->objectName().toStdString();
  ExpectGrids(w, e.tables);

  // The other two windows.
  EXPECT_EQ(w.Form3->isVisible(), e.chartsWindowShown);
  EXPECT_EQ(w.Form3->Chart1->isVisible(), e.chartsWindowShown);
  EXPECT_EQ(w.Form3->Chart2->isVisible(), e.chartsWindowShown);
  EXPECT_EQ(w.Form4->isVisible(), e.momentsWindowShown);
  for (TEdit* edit : {w.Form4->Edit1, w.Form4->Edit2, w.Form4->Edit3})
    EXPECT_EQ(edit->isVisible(), e.momentsWindowShown) << edit->objectName().toStdString();
  EXPECT_EQ(w.Form4->Edit1->text(), e.moments.mean);
  EXPECT_EQ(w.Form4->Edit2->text(), e.moments.variance);
  EXPECT_EQ(w.Form4->Edit3->text(), e.moments.stdDev);

  // Points and the sorted file.
  EXPECT_EQ(w.Form1->Series1->Count(), e.points.form1Series1);
  EXPECT_EQ(w.Form1->Series2->Count(), e.points.form1Series2);
  EXPECT_EQ(w.Form3->Series1->Count(), e.points.form3Series1);
  EXPECT_EQ(w.Form3->Series2->Count(), e.points.form3Series2);
  EXPECT_EQ(w.Form3->Series3->Count(), e.points.form3Series3);
  if (e.rezSample)
    EXPECT_EQ(program.RezBytes(), ProgramFixture::RezFor(*e.rezSample));
  else
    EXPECT_FALSE(program.RezBytes().has_value());
}

TEST_F(WalkThrough, EveryCommandOnTheExampleThenAnEditedThenNoSample) {
  WriteSample(ExampleSample);
  for (const Step& step : Walk) {
    SCOPED_TRACE(step.what);
    if (step.file == FileChange::WriteEdited) WriteSample(EditedSample);
    if (step.file == FileChange::Delete) RemoveSample();

    if (QAbstractButton* button = ButtonOf(Windows(), step.command)) {
      const std::optional<ErrorBoxSeen> box = Click(button);
      if (step.error) {
        EXPECT_TRUE(box.has_value());
        if (box) {
          EXPECT_EQ(box->Text, step.error);
        }
      } else {
        EXPECT_FALSE(box.has_value()) << "unexpected error box: " << box->Text.toStdString();
      }
    }
    ExpectState(*this, Windows(), step.after);
  }
}

}  // namespace
