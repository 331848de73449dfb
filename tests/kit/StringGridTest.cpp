#include "TestForm.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <stdexcept>

namespace {

class StringGridTest : public testing::Test {
 protected:
  void SetUp() override {
    form_.LoadLayout();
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

}  // namespace
