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
  // and row 0 are the fixed header cells.
  void SetCell(int col, int row, const QString& text);
  QString Cell(int col, int row) const;

  int ColCount() const;
  int RowCount() const;
};
