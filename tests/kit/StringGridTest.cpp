#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include <QAccessible>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "kit/layout/Layout.h"
#include "tests/kit/TestForm.h"

namespace {

class StringGridTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadFormLayout(form_);
    form_.Panel1->show();
    form_.show();
    grid_ = form_.StringGrid1;
  }

  TTestForm form_;
  TStringGrid* grid_ = nullptr;
};

TEST_F(StringGridTest, CellsAreAddressedColumnFirst) {
  EXPECT_EQ(grid_->ColCount(), 7);
  EXPECT_EQ(grid_->RowCount(), 2);
  grid_->SetCell(6, 1, QStringLiteral("0.300"));
  grid_->SetCell(0, 1, QStringLiteral("nj"));
  grid_->SetCell(3, 0, QStringLiteral("[363..403]"));
  EXPECT_EQ(grid_->item(1, 6)->text(), QStringLiteral("0.300"));  // Qt's item(row, column)
  EXPECT_EQ(grid_->Cell(0, 1), QStringLiteral("nj"));
  EXPECT_EQ(grid_->Cell(3, 0), QStringLiteral("[363..403]"));
  EXPECT_EQ(grid_->Cell(0, 0), QString());
  EXPECT_THROW(grid_->SetCell(7, 0, QStringLiteral("x")), std::out_of_range);
  EXPECT_THROW(grid_->Cell(0, 2), std::out_of_range);
  EXPECT_THROW(grid_->Cell(-1, 0), std::out_of_range);
}

TEST_F(StringGridTest, FixedCellsAreHeadersOthersSelectableNoneEditable) {
  EXPECT_EQ(grid_->editTriggers(), QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < grid_->RowCount(); ++row) {
    for (int col = 0; col < grid_->ColCount(); ++col) {
      const Qt::ItemFlags flags = grid_->item(row, col)->flags();
      EXPECT_FALSE(flags & Qt::ItemIsEditable) << col << "," << row;
      EXPECT_EQ(bool(flags & Qt::ItemIsSelectable), col > 0 && row > 0) << col << "," << row;
    }
  }
}

TEST_F(StringGridTest, CellsAre64By24WithOnePixelLinesAndFitWithoutScrolling) {
  for (const TStringGrid* grid : form_.Panel1->findChildren<TStringGrid*>()) {
    SCOPED_TRACE(grid->objectName().toStdString());
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    EXPECT_EQ(cell.size(), QSize(64, 24));
    EXPECT_EQ(grid->columnWidth(0), 65);  // the cell and its line
    EXPECT_EQ(grid->rowHeight(1), 25);
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    const QRect last = grid->visualRect(grid->model()->index(1, 6));
    EXPECT_TRUE(grid->viewport()->rect().contains(last)) << last.x() << "," << last.y();
  }
}

// Fixed cells are drawn by the style as header sections; drawing them must
// leave the other cells' text and the grid lines intact.
TEST_F(StringGridTest, DrawsHeaderCellsAndValueCells) {
  grid_->SetCell(0, 1, QStringLiteral("nj"));
  grid_->SetCell(2, 1, QStringLiteral("888"));
  const QImage image = grid_->viewport()->grab().toImage();
  const auto darkPixels = [&image](const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 96;
    }
    return dark;
  };
  const QRect value = grid_->visualRect(grid_->model()->index(1, 2));
  const QRect empty = grid_->visualRect(grid_->model()->index(1, 3));
  EXPECT_GT(darkPixels(value), 10);
  EXPECT_EQ(darkPixels(empty), 0);
  const QRect fixed = grid_->visualRect(grid_->model()->index(1, 0));
  EXPECT_NE(image.pixel(fixed.center() + QPoint(20, 0)), image.pixel(empty.center()));  // header vs base
  // The 1-pixel line right of the value cell differs from the cell's base.
  EXPECT_NE(image.pixel(value.right() + 1, value.center().y()), image.pixel(empty.center()));
}

// The cursor's cell carries a dotted mark while the grid has focus, and
// only then; the rest of the grid looks the same either way.
TEST_F(StringGridTest, TheFocusedCellCarriesAFocusMark) {
  grid_->setCurrentCell(1, 3);
  const QRect cell = grid_->visualRect(grid_->model()->index(1, 3));
  const QImage unfocused = grid_->viewport()->grab().toImage();
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  grid_->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(grid_->hasFocus());
  const QImage focused = grid_->viewport()->grab().toImage();
  int changedInCell = 0, changedElsewhere = 0;
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
      (cell.contains(x, y) ? changedInCell : changedElsewhere) += 1;
    }
  }
  EXPECT_GT(changedInCell, (cell.width() + cell.height()) / 2);  // dots round the cell
  EXPECT_EQ(changedElsewhere, 0);
}

// A grid that was never shown holds its cells from the load on; whoever
// asks first must find what a shown grid holds: empty cells with their
// items' flags, empty headings rather than section numbers, and what was
// set before, in the cells and in the headings.
struct GridReader {
  const char* name;
  std::function<void(TStringGrid&)> firstAsk;
};

class HiddenGridTest : public testing::TestWithParam<GridReader> {};

TEST_P(HiddenGridTest, ReadsAsAShownGridOnTheFirstAsk) {
  TTestForm form;
  LoadFormLayout(form);
  TStringGrid& grid = *form.StringGrid1;
  ASSERT_FALSE(grid.isVisible());
  GetParam().firstAsk(grid);

  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&grid);
  ASSERT_NE(reader, nullptr);
  QAccessibleTableInterface* table = reader->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), 7);
  EXPECT_EQ(table->rowCount(), 2);
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) {
      SCOPED_TRACE(testing::Message() << col << "," << row);
      const bool setBefore = col == 2 && row == 1 && std::string(GetParam().name) == "SetCell";
      QAccessibleInterface* cell = table->cellAt(row, col);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->text(QAccessible::Name), setBefore ? QStringLiteral("x") : QString());
      EXPECT_EQ(cell->state().selectable, col > 0 && row > 0);
      EXPECT_FALSE(cell->state().editable);
      ASSERT_NE(grid.item(row, col), nullptr);
      EXPECT_EQ(bool(grid.item(row, col)->flags() & Qt::ItemIsSelectable), col > 0 && row > 0);
    }
  }
  for (int col = 0; col < grid.ColCount(); ++col) EXPECT_EQ(table->columnDescription(col), QString()) << col;
  EXPECT_EQ(table->rowDescription(1), QString());
  EXPECT_EQ(grid.Cell(0, 0), QString());
}

INSTANTIATE_TEST_SUITE_P(
    FirstAsks, HiddenGridTest,
    testing::Values(GridReader{"Accessibility", [](TStringGrid&) {}},
                    GridReader{"Cell", [](TStringGrid& grid) { EXPECT_EQ(grid.Cell(3, 1), QString()); }},
                    GridReader{"SetCell", [](TStringGrid& grid) { grid.SetCell(2, 1, QStringLiteral("x")); }},
                    GridReader{"Paint", [](TStringGrid& grid) { grid.viewport()->grab(); }}),
    [](const testing::TestParamInfo<GridReader>& info) { return std::string(info.param.name); });

// Headings set on a hidden grid are the headers a reader finds.
TEST(HiddenGridHeadings, SetBeforeShowHeadTheirColumnAndRow) {
  TTestForm form;
  LoadFormLayout(form);
  TStringGrid& grid = *form.StringGrid1;
  grid.SetCell(3, 0, QStringLiteral("[363..403]"));
  grid.SetCell(0, 1, QStringLiteral("nj"));
  QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&grid)->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnDescription(3), QStringLiteral("[363..403]"));
  EXPECT_EQ(table->rowDescription(1), QStringLiteral("nj"));
  EXPECT_EQ(table->columnDescription(2), QString());
}

}  // namespace
