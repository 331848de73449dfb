// A grid of text cells with one fixed column and one fixed row drawn as
// header cells. Cells can be selected but not edited.
#pragma once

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

  static constexpr int DefaultColCount = 5;
  static constexpr int DefaultRowCount = 5;
  static constexpr int DefaultColWidth = 64;
  static constexpr int DefaultRowHeight = 24;
  static constexpr int GridLineWidth = 1;

 private:
  // Every cell holds an item, so that no cell falls back to the model's
  // default (editable, selectable) flags; fixed cells are not selectable.
  void RefreshItems();
  void CheckCell(int col, int row) const;

  int fixedCols_ = 1;
  int fixedRows_ = 1;
};
