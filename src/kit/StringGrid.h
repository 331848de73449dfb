// A grid of text cells with one fixed column and one fixed row drawn as
// header cells. Cells can be selected but not edited.
//
// From the keyboard the grid is one stop of the window's tab chain: Tab
// and Shift+Tab leave it, the arrow keys move its cursor over the cells
// that are not fixed, and the cursor's cell carries a dotted focus mark
// while the grid has focus. Only then is that cell focused to assistive
// technology: while focus is elsewhere the grid keeps its cursor aside,
// and takes it back when focus returns. To assistive technology the fixed cells are
// the headers: the texts of the fixed rows head each column and those of
// the fixed columns head each row (kept in Qt's hidden header sections,
// which the grid never shows).
//
// A grid's shape (its lines and how many of them are fixed) is given when
// it is made, by the layout loader, and stays for the grid's life: every
// cell's item and the header texts are made then, once, so that no reader
// ever sees a cell without its item.
#pragma once

#include <QPersistentModelIndex>
#include <QString>
#include <QTableWidget>

// The lines of a grid, and how many of the leading ones are drawn as
// header cells. Fixed lines are at most as many as the grid has.
struct TGridShape {
  int ColCount = 5;
  int RowCount = 5;
  int FixedCols = 1;
  int FixedRows = 1;
};

class TStringGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TStringGrid(QWidget* parent, const TGridShape& shape = {});

  // The text of the cell in column col and row row, both from 0; column 0
  // and row 0 are the fixed header cells. A cell outside the grid throws
  // std::out_of_range.
  void SetCell(int col, int row, const QString& text);
  QString Cell(int col, int row) const;

  int ColCount() const;
  int RowCount() const;

  // The leading columns and rows drawn as header cells.
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  bool IsFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

  // The layout's cell sizes. They exclude the 1-pixel grid line that
  // follows every cell.
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  void SetRowHeight(int row, int height);

  // Cells as tab-separated text, one line per row, each line ended by a
  // line feed, so that a spreadsheet pastes them as the same grid: the
  // selected cells with the headings of their columns and the labels of
  // their rows (empty when nothing is selected), or the whole grid.
  QString SelectionText() const;
  QString GridText() const;

  static constexpr int DefaultColWidth = 64;
  static constexpr int DefaultRowHeight = 24;
  static constexpr int GridLineWidth = 1;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Ctrl+C (the platform's copy keys) puts SelectionText() on the clipboard.
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

 private:
  QString RowsText(const QList<int>& rows, const QList<int>& cols) const;

  // Every cell holds an item, so that no cell falls back to the model's
  // default (editable, selectable) flags; fixed cells are not selectable.
  void MakeCells();
  void CheckCell(int col, int row) const;
  // The header section texts of a column or row: its fixed cells' texts.
  void RefreshHeaders();
  void RefreshHeader(Qt::Orientation orientation, int section);
  // Tells assistive technology that the cursor's cell has focus.
  void AnnounceCursorCell();

  int fixedCols_;
  int fixedRows_;
  // The cursor's cell while focus is elsewhere (see focusOutEvent).
  QPersistentModelIndex cursorAway_;
};
