// A student's answers marked against their own sample, for "marks.csv":
// one record per student and answer given, with the program's text, the
// verdict and the mistake named.
#pragma once

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/AnswerCheck.h"
#include "export/AnswersCsv.h"

struct FieldMark {
  QString Column;   // its column in class.csv: "nj1", "mean", ...
  QString Given;    // as the answers file has it
  QString Correct;  // the program's text; empty when the folder has no sample
  Unit2::Verdict Outcome = Unit2::Verdict::NotGiven;
  Unit2::Mistake Cause = Unit2::Mistake::None;
};

struct StudentMarks {
  QString Folder;
  bool HasSample = true;  // false: the folder's sample could not be read, nothing is marked
  std::vector<FieldMark> Fields;
  int Right = 0;  // the score: how many of the given answers are right
};

// Marks every answer of `row` against `key`, the folder's own sample.
StudentMarks MarkAnswers(const Unit2::AnswerKey& key, const AnswerRow& row, Unit2::CheckOptions options);
// The answers of a folder whose sample could not be read: listed, not marked.
StudentMarks UnmarkedAnswers(const AnswerRow& row);

// The answers file's problems with `row`'s answers: those that are no number.
QStringList UnreadableProblems(const StudentMarks& marks, const AnswerRow& row);

// "marks.csv" (RFC 4180, UTF-8 led by a byte-order mark, as class.csv):
// folder, field, given, correct, verdict (right, wrong, unreadable or
// no_sample), mistake (the Russian explanation; empty when right).
QByteArray MarksCsvHead();
QByteArray MarksCsvRecords(const StudentMarks& marks);
