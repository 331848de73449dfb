#include "kit/StringGrid.h"

#include <algorithm>
#include <stdexcept>

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStringList>
#include <QStyledItemDelegate>

#include "kit/FocusMark.h"

namespace {

constexpr int FocusMarkInset = 1;  // pixels between the cell's edge and its focus mark

// Draws the fixed cells as the style draws header sections, and the
// others as ordinary items.
class FixedCellDelegate : public QStyledItemDelegate {
 public:
  explicit FixedCellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!grid_->IsFixed(index.column(), index.row())) {
      // The style's own focus frame shows only after some keyboard moves,
      // and not in every style: the grid draws its own mark instead.
      QStyleOptionViewItem plain(option);
      plain.state &= ~QStyle::State_HasFocus;
      QStyledItemDelegate::paint(painter, plain, index);
      if (option.state & QStyle::State_HasFocus)
        PaintFocusMark(*painter, option.rect, option.palette.color(QPalette::Text), FocusMarkInset);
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

TStringGrid::TStringGrid(QWidget* parent, const TGridShape& shape)
    : QTableWidget(parent), fixedCols_(shape.FixedCols), fixedRows_(shape.FixedRows) {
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
  setTabKeyNavigation(false);  // Tab moves on to the next control
  setColumnCount(shape.ColCount);
  setRowCount(shape.RowCount);
  MakeCells();
}

// Qt counts the current cell as focused whether or not the grid has focus;
// a screen reader would then hear one focus per grid besides the real one.
void TStringGrid::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  if (!currentIndex().isValid()) return;
  cursorAway_ = currentIndex();
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
  if (cursorAway_.isValid() && !currentIndex().isValid())
    selectionModel()->setCurrentIndex(cursorAway_, QItemSelectionModel::NoUpdate);
  cursorAway_ = QPersistentModelIndex();
  QTableWidget::focusInEvent(event);
  // Qt tells of the cursor's cell before it tells of the grid, so a screen
  // reader would end on the grid and not say the cell: tell it again once
  // the grid's own focus has gone out.
  QMetaObject::invokeMethod(this, &TStringGrid::AnnounceCursorCell, Qt::QueuedConnection);
}

void TStringGrid::AnnounceCursorCell() {
  if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive()) return;
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
  QAccessibleTableInterface* table = grid != nullptr ? grid->tableInterface() : nullptr;
  if (table == nullptr) return;
  QAccessibleInterface* cell = table->cellAt(currentIndex().row(), currentIndex().column());
  const int child = cell != nullptr ? grid->indexOfChild(cell) : -1;
  if (child < 0) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(child);
  QAccessible::updateAccessibility(&focus);
}

void TStringGrid::CheckCell(int col, int row) const {
  if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount()) {
    throw std::out_of_range("grid index out of range");
  }
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  CheckCell(col, row);
  item(row, col)->setText(text);
  if (row < fixedRows_) RefreshHeader(Qt::Horizontal, col);
  if (col < fixedCols_) RefreshHeader(Qt::Vertical, row);
}

QString TStringGrid::Cell(int col, int row) const {
  CheckCell(col, row);
  return item(row, col)->text();
}

int TStringGrid::ColCount() const { return columnCount(); }
int TStringGrid::RowCount() const { return rowCount(); }

void TStringGrid::SetDefaultColWidth(int width) { horizontalHeader()->setDefaultSectionSize(width + GridLineWidth); }

void TStringGrid::SetDefaultRowHeight(int height) { verticalHeader()->setDefaultSectionSize(height + GridLineWidth); }

void TStringGrid::SetRowHeight(int row, int height) { setRowHeight(row, height + GridLineWidth); }

void TStringGrid::MakeCells() {
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < columnCount(); ++col) {
      auto* cell = new QTableWidgetItem();
      setItem(row, col, cell);
      cell->setFlags(IsFixed(col, row) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
  }
  RefreshHeaders();
}

void TStringGrid::RefreshHeaders() {
  for (int col = 0; col < columnCount(); ++col) RefreshHeader(Qt::Horizontal, col);
  for (int row = 0; row < rowCount(); ++row) RefreshHeader(Qt::Vertical, row);
}

// A section without an item would be headed by its number; an item with
// the fixed cells' text (empty for none) replaces it: a column's from the
// fixed rows, a row's from the fixed columns.
void TStringGrid::RefreshHeader(Qt::Orientation orientation, int section) {
  const bool column = orientation == Qt::Horizontal;
  const int fixed = column ? std::min(fixedRows_, rowCount()) : std::min(fixedCols_, columnCount());
  QStringList texts;
  for (int k = 0; k < fixed; ++k) {
    const QString text = (column ? item(k, section) : item(section, k))->text();
    if (!text.isEmpty()) texts << text;
  }
  QTableWidgetItem* header = column ? horizontalHeaderItem(section) : verticalHeaderItem(section);
  if (header == nullptr) {
    header = new QTableWidgetItem();
    if (column)
      setHorizontalHeaderItem(section, header);
    else
      setVerticalHeaderItem(section, header);
  }
  header->setText(texts.join(QLatin1Char(' ')));
}

// The cursor stays on the cells that are not fixed, as long as there are any.
QModelIndex TStringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  const QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
  if (!next.isValid() || fixedCols_ >= columnCount() || fixedRows_ >= rowCount()) return next;
  return model()->index(std::max(next.row(), fixedRows_), std::max(next.column(), fixedCols_));
}
