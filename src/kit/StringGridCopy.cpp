// Copying a grid's cells as text that a spreadsheet pastes as a grid.
#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "kit/StringGrid.h"

namespace {

constexpr QChar CellEnd = QLatin1Char('\t');
constexpr QChar RowEnd = QLatin1Char('\n');

// The indices first..last after the fixed ones 0..fixed-1.
QList<int> WithFixed(int fixed, int first, int last) {
  QList<int> indices;
  for (int i = 0; i < fixed; ++i) indices << i;
  // Starting no lower than `fixed` keeps a fixed line from being listed twice: fixed 1, first 0,
  // last 2 gives 0, 1, 2.
  for (int i = std::max(first, fixed); i <= last; ++i) indices << i;
  return indices;
}

}  // namespace

QString TStringGrid::RowsText(const QList<int>& rows, const QList<int>& cols) const {
  QString text;
  for (const int row : rows) {
    for (qsizetype i = 0; i < cols.size(); ++i) {
      if (i > 0) text += CellEnd;
      text += Cell(cols[i], row);
    }
    text += RowEnd;
  }
  return text;
}

// The selection is one rectangle (contiguous selection of cells).
QString TStringGrid::SelectionText() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) return QString();
  // The bounds start outside the grid, so the first range replaces all four.
  int top = RowCount(), bottom = -1, left = ColCount(), right = -1;
  for (const QTableWidgetSelectionRange& range : ranges) {
    top = std::min(top, range.topRow());
    bottom = std::max(bottom, range.bottomRow());
    left = std::min(left, range.leftColumn());
    right = std::max(right, range.rightColumn());
  }
  // With one fixed row and column, selecting rows 3 to 4 of column 2 copies rows 0, 3, 4 and
  // columns 0, 2.
  return RowsText(WithFixed(fixedRows_, top, bottom), WithFixed(fixedCols_, left, right));
}

QString TStringGrid::GridText() const {
  // A grid without rows gives a last index of -1, hence empty text.
  return RowsText(WithFixed(0, 0, RowCount() - 1), WithFixed(0, 0, ColCount() - 1));
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    const QString text = SelectionText();
    // With nothing selected the clipboard keeps its content; the key is still taken, as the base
    // class would copy the current cell alone.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}
