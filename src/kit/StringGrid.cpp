#include "kit/StringGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QStyledItemDelegate>
#include <algorithm>
#include <stdexcept>

namespace {

constexpr int FocusMarkInset = 1;  // pixels between the cell's edge and its focus mark

// A dotted rectangle just inside the cell, in the cell's text colour.
void PaintFocusMark(QPainter* painter, const QStyleOptionViewItem& option) {
  painter->save();
  QPen pen(option.palette.color(QPalette::Text), 0, Qt::DotLine);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option.rect.adjusted(FocusMarkInset, FocusMarkInset, -FocusMarkInset - 1,
                                         -FocusMarkInset - 1));
  painter->restore();
}

// Draws the fixed cells as the style draws header sections, and the
// others as ordinary items.
class FixedCellDelegate : public QStyledItemDelegate {
 public:
  explicit FixedCellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (!grid_->IsFixed(index.column(), index.row())) {
      // The style's own focus frame shows only after some keyboard moves,
      // and not in every style: the grid draws its own mark instead.
      QStyleOptionViewItem plain(option);
      plain.state &= ~QStyle::State_HasFocus;
      QStyledItemDelegate::paint(painter, plain, index);
      if (option.state & QStyle::State_HasFocus) PaintFocusMark(painter, option);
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
  setTabKeyNavigation(false);  // Tab moves on to the next control
  setColumnCount(DefaultColCount);
  setRowCount(DefaultRowCount);
}

void TStringGrid::MakeCells() const {
  if (cellsMade_) return;
  // The items are the grid's own record of its cells, made on first need;
  // making them changes nothing a caller can see, hence const.
  auto* self = const_cast<TStringGrid*>(this);
  self->cellsMade_ = true;
  self->RefreshItems();
}

bool TStringGrid::event(QEvent* event) {
  if (event->type() == QEvent::Show) MakeCells();
  return QTableWidget::event(event);
}

bool TStringGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Paint) MakeCells();
  return QTableWidget::viewportEvent(event);
}

void TStringGrid::CheckCell(int col, int row) const {
  if (col < 0 || col >= columnCount() || row < 0 || row >= rowCount()) {
    throw std::out_of_range("grid index out of range");
  }
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  CheckCell(col, row);
  MakeCells();
  item(row, col)->setText(text);
  if (row < fixedRows_) RefreshColumnHeader(col);
  if (col < fixedCols_) RefreshRowHeader(row);
}

QString TStringGrid::Cell(int col, int row) const {
  CheckCell(col, row);
  MakeCells();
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
  if (!cellsMade_) return;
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
  RefreshHeaders();
}

void TStringGrid::RefreshHeaders() {
  for (int col = 0; col < columnCount(); ++col) RefreshColumnHeader(col);
  for (int row = 0; row < rowCount(); ++row) RefreshRowHeader(row);
}

// A section without an item would be headed by its number; an item with
// the fixed cells' text (empty for none) replaces it.
void TStringGrid::RefreshColumnHeader(int col) {
  QStringList texts;
  for (int row = 0; row < std::min(fixedRows_, rowCount()); ++row) {
    if (!item(row, col)->text().isEmpty()) texts << item(row, col)->text();
  }
  if (horizontalHeaderItem(col) == nullptr) setHorizontalHeaderItem(col, new QTableWidgetItem());
  horizontalHeaderItem(col)->setText(texts.join(QLatin1Char(' ')));
}

void TStringGrid::RefreshRowHeader(int row) {
  QStringList texts;
  for (int col = 0; col < std::min(fixedCols_, columnCount()); ++col) {
    if (!item(row, col)->text().isEmpty()) texts << item(row, col)->text();
  }
  if (verticalHeaderItem(row) == nullptr) setVerticalHeaderItem(row, new QTableWidgetItem());
  verticalHeaderItem(row)->setText(texts.join(QLatin1Char(' ')));
}

// The cursor stays on the cells that are not fixed, as long as there are any.
QModelIndex TStringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  const QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
  if (!next.isValid() || fixedCols_ >= columnCount() || fixedRows_ >= rowCount()) return next;
  return model()->index(std::max(next.row(), fixedRows_), std::max(next.column(), fixedCols_));
}
