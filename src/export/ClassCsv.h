// "class.csv": one row per student folder (RFC 4180, UTF-8 led by a
// byte-order mark, so that spreadsheets that need one keep the Cyrillic
// too). Numbers are the windows' texts, unquoted, "." as decimal point;
// a failed folder leaves them empty.
#pragma once

#include <QByteArray>
#include <QStringList>

#include "export/ClassRow.h"

// The column names, in order: folder, status, reason, numbers_read, min,
// max, range, interval1..6, nj1..6, p1..6, f1..6, sum_nj, mean, variance, sd.
QStringList ClassCsvColumns();

// The column that --answers adds last: how many of a student's answers
// are right.
inline constexpr const char* ScoreColumn = "score";

// The byte-order mark and the header line, with the score column when
// `scored`.
QByteArray ClassCsvHead(bool scored = false);
// One row's record, CR LF at its end.
QByteArray ClassCsvRecord(const ClassRow& row, bool scored = false);
