#include "kit/StringGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <stdexcept>

namespace {

// Draws the fixed cells as the style draws header sections, and the
// others as ordinary items.
class FixedCellDelegate : public QStyledItemDelegate {
 public:
  explicit FixedCellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (!grid_->IsFixed(index.column(), index.row())) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionHeader header;
    header.initFrom(grid_);
    header.rect = option.rect;
    header.state = QStyle::State_Enabled | QStyle::State_Raised;
    header.text = index.data(Qt::DisplayRole).toString();
    header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    header.position = QStyleOptionHeader::Middle;
    header.orientation = Qt::Horizontal;
    // The style leaves its clip and pens on the painter; the view goes on
    // to paint other cells and the grid lines with it.
    painter->save();
    grid_->style()->drawControl(QStyle::CE_Header, &header, painter, grid_);
    painter->restore();
  }

 private:
  TStringGrid* grid_;
};

void FixHeader(QHeaderView* header, int sectionSize) {
  header->hide();
  header->setMinimumSectionSize(TStringGrid::GridLineWidth);
  header->setDefaultSectionSize(sectionSize);
  header->setSectionResizeMode(QHeaderView::Fixed);
}

}  // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
  FixHeader(horizontalHeader(), DefaultColWidth + GridLineWidth);
  FixHeader(verticalHeader(), DefaultRowHeight + GridLineWidth);
  setItemDelegate(new FixedCellDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setColumnCount(DefaultColCount);
  setRowCount(DefaultRowCount);
  RefreshItems();
}

void TStringGrid::CheckCell(int col, int row) const {
  if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount()) {
    throw std::out_of_range("grid index out of range");
  }
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  CheckCell(col, row);
  item(row, col)->setText(text);
}

QString TStringGrid::Cell(int col, int row) const {
  CheckCell(col, row);
  return item(row, col)->text();
}

int TStringGrid::ColCount() const { return columnCount(); }
int TStringGrid::RowCount() const { return rowCount(); }

void TStringGrid::SetColCount(int count) {
  setColumnCount(count);
  RefreshItems();
}

void TStringGrid::SetRowCount(int count) {
  setRowCount(count);
  RefreshItems();
}

void TStringGrid::SetFixedCols(int count) {
  fixedCols_ = count;
  RefreshItems();
}

void TStringGrid::SetFixedRows(int count) {
  fixedRows_ = count;
  RefreshItems();
}

void TStringGrid::SetDefaultColWidth(int width) {
  horizontalHeader()->setDefaultSectionSize(width + GridLineWidth);
}

void TStringGrid::SetDefaultRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height + GridLineWidth);
}

void TStringGrid::SetRowHeight(int row, int height) { setRowHeight(row, height + GridLineWidth); }

void TStringGrid::RefreshItems() {
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < columnCount(); ++col) {
      QTableWidgetItem* cell = item(row, col);
      if (cell == nullptr) {
        cell = new QTableWidgetItem();
        setItem(row, col, cell);
      }
      cell->setFlags(IsFixed(col, row) ? Qt::ItemIsEnabled
                                       : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
  }
}
