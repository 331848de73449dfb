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
// The cells' items and header texts are made once, at the grid's final
// size, the first time anything reads or writes a cell, shows or paints
// the grid, or asks for its accessible interface (MakeCells), rather than
// again at every size setting the layout applies; no reader ever sees a
// cell without its item. (Qt asks for the interface when the loader names
// the grid, so that is when it happens at start.)
#pragma once

#include <QPersistentModelIndex>
#include <QString>
#include <QTableWidget>

class TStringGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TStringGrid(QWidget* parent);

  // The text of the cell in column col and row row, both from 0; column 0
  // and row 0 are the fixed header cells. A cell outside the grid throws
  // std::out_of_range.
  void SetCell(int col, int row, const QString& text);
  QString Cell(int col, int row) const;

  int ColCount() const;
  int RowCount() const;

  // The leading columns and rows drawn as header cells (1 and 1 unless
  // the layout says otherwise).
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  bool IsFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

  // The layout's settings. Cell sizes exclude the 1-pixel grid line that
  // follows every cell.
  void SetColCount(int count);
  void SetRowCount(int count);
  void SetFixedCols(int count);
  void SetFixedRows(int count);
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  void SetRowHeight(int row, int height);

  // Cells as tab-separated text, one line per row, each line ended by a
  // line feed, so that a spreadsheet pastes them as the same grid: the
  // selected cells with the headings of their columns and the labels of
  // their rows (empty when nothing is selected), or the whole grid.
  QString SelectionText() const;
  QString GridText() const;

  static constexpr int DefaultColCount = 5;
  static constexpr int DefaultRowCount = 5;
  static constexpr int DefaultColWidth = 64;
  static constexpr int DefaultRowHeight = 24;
  static constexpr int GridLineWidth = 1;

  // Makes every cell's item and the header texts now if they are not made
  // yet; the grid looks and reads the same either way.
  void MakeCells() const;

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Ctrl+C (the platform's copy keys) puts SelectionText() on the clipboard.
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

 private:
  QString RowsText(const QList<int>& rows, const QList<int>& cols) const;

  // Every cell holds an item, so that no cell falls back to the model's
  // default (editable, selectable) flags; fixed cells are not selectable.
  void RefreshItems();
  void CheckCell(int col, int row) const;
  // The header section texts of a column or row: its fixed cells' texts.
  void RefreshHeaders();
  void RefreshHeader(Qt::Orientation orientation, int section);
  // Tells assistive technology that the cursor's cell has focus.
  void AnnounceCursorCell();

  int fixedCols_ = 1;
  int fixedRows_ = 1;
  // Whether the items exist; until then the settings only record sizes.
  bool cellsMade_ = false;
  // The cursor's cell while focus is elsewhere (see focusOutEvent).
  QPersistentModelIndex cursorAway_;
};
