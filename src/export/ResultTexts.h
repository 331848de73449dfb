// The results of one exercise as the windows show them, text for text.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct ResultTexts {
  QString Folder;  // the folder the sample was read from, absolute
  QString Range;   // the main window's range box
  // The tables panel as one grid: the row of headings (an empty corner cell,
  // then the six intervals), then the rows "nj", "p*j" and "f*(xi)", each
  // led by its label.
  std::vector<QStringList> TableRows;
  QString Mean, Variance, StdDev;  // the moments window's three boxes
  QStringList Warnings;

  // Row `row` of the tables without its first cell.
  QStringList TableValues(std::size_t row) const { return TableRows.at(row).mid(1); }
};
