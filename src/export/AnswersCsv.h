// The answers file of --class DIR --answers FILE: one row per student
// folder, a "folder" column and any of the class table's answer columns
// (range, nj1..nj6, p1..p6, f1..f6, mean, variance, sd). It is read as a
// teacher's spreadsheet saves it: UTF-8 with or without a byte-order mark,
// fields separated by commas or, where the header has semicolons and no
// comma, by semicolons; quoted fields; CR LF or LF line ends. Rows are
// numbered as a spreadsheet numbers them, the header being row 1.
#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/AnswerCheck.h"

struct AnswerRow {
  int Row = 0;     // the row in the file
  QString Folder;  // as the class table names the student
  // The answers in the file's column order; an empty cell is not given.
  std::vector<std::pair<Unit2::AnswerField, QString>> Given;
};

struct AnswersFile {
  // False when nothing can be marked: the file has no "folder" column.
  bool Usable = true;
  std::vector<AnswerRow> Rows;
  // What could not be read, each naming its row and column; the rest of
  // the file is read and marked all the same.
  QStringList Problems;
};

AnswersFile ReadAnswersCsv(const QByteArray& bytes);

// The answers file's problem that `row` names a folder the class lacks.
QString MissingFolderProblem(const AnswerRow& row);
