// The tables command and the hide tables command of the tables panel.
#include <array>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/chart/Series.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

namespace {

using TablesPanel = ProgramFixture;

using Row = std::array<const char*, 6>;

// A sample with the texts its tables must show. Both samples below hold 100 values grouped into
// six intervals of width 40, starting at the smallest value.
struct TablesCase {
  const char* name;
  std::vector<std::int32_t> sample;
  // Texts are compared exactly, so trailing zeros count. Densities are per 100 units of width: 30
  // of 100 values give 0.30, and 0.30 / 40 x 100 = 0.750.
  Row headings, counts, relFreqs, densities;
};

// 283 as the smallest value, an empty third interval, and 483 closing the
// fifth interval rather than opening the sixth.
const TablesCase From283 = {"from 283",
                            Runs({{283, 12}, {330, 30}, {420, 28}, {483, 20}, {500, 10}}),
                            {"[283..323]", "[323..363]", "[363..403]", "[403..443]", "[443..483]", "[483..523]"},
                            {"12", "30", "0", "28", "20", "10"},
                            {"0.12", "0.30", "0.00", "0.28", "0.20", "0.10"},
                            {"0.300", "0.750", "0.000", "0.700", "0.500", "0.250"}};

// Negative bounds, with values on and just past an edge: -10 closes the first interval (1 + 9 = 10
// values) while -9 falls in the second, which 30 closes (10 + 10 = 20). The last three intervals
// stay empty and must still show zeros.
const TablesCase FromMinus50 = {"from -50",
                                Runs({{-50, 1}, {-10, 9}, {-9, 10}, {30, 10}, {31, 70}}),
                                {"[-50..-10]", "[-10..30]", "[30..70]", "[70..110]", "[110..150]", "[150..190]"},
                                {"10", "20", "70", "0", "0", "0"},
                                {"0.10", "0.20", "0.70", "0.00", "0.00", "0.00"},
                                {"0.250", "0.500", "1.750", "0.000", "0.000", "0.000"}};

// Takes 0 to 2 without a check; the order must match the labels and values arrays in ExpectTables.
TStringGrid* Grid(const ProgramWindows& w, int i) {
  TStringGrid* grids[] = {w.Form1->StringGrid1, w.Form1->StringGrid2, w.Form1->StringGrid3};
  return grids[i];
}

void ExpectTables(const ProgramWindows& w, const TablesCase& c) {
  const char* labels[] = {"nj", "p*j", "f*(xi)"};
  const Row* values[] = {&c.counts, &c.relFreqs, &c.densities};
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(labels[g]);
    TStringGrid* grid = Grid(w, g);
    // A wrong size ends this helper before cells are read, but the calling test carries on.
    ASSERT_EQ(grid->ColCount(), 7);
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cell(0, 0), "");
    EXPECT_EQ(grid->Cell(0, 1), labels[g]);
    // Column 0 holds the row label, so interval texts start at column 1 and are found at col - 1.
    for (int col = 1; col <= 6; ++col) {
      EXPECT_EQ(grid->Cell(col, 0), c.headings[col - 1]) << "column " << col;
      EXPECT_EQ(grid->Cell(col, 1), (*values[g])[col - 1]) << "column " << col;
    }
  }
}

// Covers headings and row labels too, not just the values.
void ExpectAllCellsEmpty(const ProgramWindows& w) {
  for (int g = 0; g < 3; ++g)
    for (int col = 0; col < 7; ++col)
      for (int row = 0; row < 2; ++row)
        EXPECT_EQ(Grid(w, g)->Cell(col, row), "") << "grid " << g + 1 << ", cell " << col << "," << row;
}

// The second case runs on an edited "dann.txt": every cell is rewritten.
TEST_F(TablesPanel, TablesCommandWritesHeadingsValuesAndRowLabels) {
  for (const TablesCase* c : {&From283, &FromMinus50}) {
    SCOPED_TRACE(c->name);
    WriteSample(c->sample);
    ClickOk(Form1->BitBtn3);
    EXPECT_TRUE(Form1->Panel1->isVisible());
    // The same command also writes the sorted file, which must follow the edited sample.
    EXPECT_EQ(RezBytes(), RezFor(c->sample));
    ExpectTables(Windows(), *c);
  }
}

TEST_F(TablesPanel, MissingSampleLeavesThePanelShownWithItsLastTexts) {
  std::optional<ErrorBoxSeen> box = Click(Form1->BitBtn3);
  // Stops the test here, since reading the text of an absent box would be undefined.
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Text, "File not found.");
  EXPECT_TRUE(Form1->Panel1->isVisible());
  ExpectAllCellsEmpty(Windows());

  WriteSample(From283.sample);
  ClickOk(Form1->BitBtn3);
  // With the tables filled from a good run, a failed one must leave those texts in place.
  RemoveSample();
  box = Click(Form1->BitBtn3);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Text, "File not found.");
  EXPECT_TRUE(Form1->Panel1->isVisible());
  ExpectTables(Windows(), From283);
}

TEST_F(TablesPanel, HideTablesCommandHidesThePanelAndTheChartsWindow) {
  WriteSample(From283.sample);
  ClickOk(Form1->BitBtn3);
  ClickOk(Form1->BitBtn4);  // the charts window was never shown: it stays hidden
  EXPECT_FALSE(Form1->Panel1->isVisible());
  EXPECT_FALSE(Form3->isVisible());

  ClickOk(Form1->BitBtn3);
  ClickOk(Form1->BitBtn5);
  // Without this, the hidden check after the next click would prove nothing.
  ASSERT_TRUE(Form3->isVisible());
  ClickOk(Form1->BitBtn4);
  EXPECT_FALSE(Form1->Panel1->isVisible());
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Form3->Series1->Count(), 6);  // hiding removes nothing
  EXPECT_EQ(Form3->Series3->Count(), 7);

  // Shown again with freshly written texts, and the old points with new ones.
  WriteSample(FromMinus50.sample);
  // Must come before the charts window command, which draws the last grouping made.
  ClickOk(Form1->BitBtn3);
  EXPECT_TRUE(Form1->Panel1->isVisible());
  ExpectTables(Windows(), FromMinus50);
  ClickOk(Form1->BitBtn5);
  EXPECT_TRUE(Form3->isVisible());
  // Points add up over two charts window commands: 6 + 6 here and 7 + 7 below.
  EXPECT_EQ(Form3->Series1->Count(), 12);
  EXPECT_EQ(Form3->Series3->Count(), 14);
}

}  // namespace
