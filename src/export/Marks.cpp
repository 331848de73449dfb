/*
 * Turns one student's answers into marks, and the marks into CSV text. MarkAnswers or
 * UnmarkedAnswers builds a StudentMarks from a row, which MarksCsvRecords and UnreadableProblems
 * then read, so a folder without a sample takes the same path and HasSample tells it apart.
 * MarksCsvHead carries the byte-order mark, so it belongs once, before the records.
 */
#include "export/Marks.h"

#include <string_view>

#include "export/CsvField.h"

namespace {

constexpr const char ByteOrderMark[] = "\xEF\xBB\xBF";

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QByteArray Record(const QStringList& fields) {
  QStringList quoted;
  for (const QString& field : fields) quoted << CsvField(field);
  return (quoted.join(QLatin1Char(',')) + CsvRecordEnd).toUtf8();
}

// HasSample is tested before the verdict: UnmarkedAnswers leaves NotGiven on its fields, which by
// itself would give an empty word.
QString VerdictWord(const StudentMarks& marks, Unit2::Verdict verdict) {
  if (!marks.HasSample) return QStringLiteral("no_sample");
  switch (verdict) {
    case Unit2::Verdict::Right:
      return QStringLiteral("right");
    case Unit2::Verdict::Wrong:
      return QStringLiteral("wrong");
    case Unit2::Verdict::Unreadable:
      return QStringLiteral("unreadable");
    case Unit2::Verdict::NotGiven:
      break;
  }
  return QString();
}

// An unreadable answer is settled by its verdict, before Cause is looked at.
QString Explanation(const FieldMark& mark) {
  if (mark.Outcome == Unit2::Verdict::Unreadable) return Text(Unit2::UnreadableExplanation());
  return Text(Unit2::MistakeExplanation(mark.Cause));
}

}  // namespace

StudentMarks MarkAnswers(const Unit2::AnswerKey& key, const AnswerRow& row, Unit2::CheckOptions options) {
  StudentMarks marks;
  marks.Folder = row.Folder;
  for (const auto& [field, given] : row.Given) {
    const Unit2::FieldCheck check = key.Check(field, given.toStdString(), options);
    // The check gets the answer as it was given; the stored copy is trimmed.
    marks.Fields.push_back(
        {Text(Unit2::ColumnName(field)), given.trimmed(), Text(check.Correct), check.Outcome, check.Cause});
    if (check.Outcome == Unit2::Verdict::Right) ++marks.Right;
  }
  return marks;
}

StudentMarks UnmarkedAnswers(const AnswerRow& row) {
  StudentMarks marks;
  marks.Folder = row.Folder;
  marks.HasSample = false;
  for (const auto& [field, given] : row.Given)
    marks.Fields.push_back(
        {Text(Unit2::ColumnName(field)), given.trimmed(), QString(), Unit2::Verdict::NotGiven, Unit2::Mistake::None});
  return marks;
}

// `row` supplies the row number alone, so `marks` must have been made from that same row. Unmarked
// answers hold NotGiven and yield no problem.
QStringList UnreadableProblems(const StudentMarks& marks, const AnswerRow& row) {
  QStringList problems;
  for (const FieldMark& mark : marks.Fields) {
    if (mark.Outcome != Unit2::Verdict::Unreadable) continue;
    // Column and answer go into one arg call, so an answer that itself contains "%2" or "%3" is
    // quoted as it stands.
    problems << QStringLiteral("row %1, column %2: \"%3\" is not a number; marked unreadable")
                    .arg(row.Row)
                    .arg(mark.Column, mark.Given);
  }
  return problems;
}

QByteArray MarksCsvHead() {
  return QByteArray(ByteOrderMark) +
         Record({QStringLiteral("folder"), QStringLiteral("field"), QStringLiteral("given"), QStringLiteral("correct"),
                 QStringLiteral("verdict"), QStringLiteral("mistake")});
}

QByteArray MarksCsvRecords(const StudentMarks& marks) {
  QByteArray records;
  for (const FieldMark& mark : marks.Fields) {
    records += Record({marks.Folder, mark.Column, mark.Given, mark.Correct, VerdictWord(marks, mark.Outcome),
                       marks.HasSample ? Explanation(mark) : QString()});
  }
  return records;
}
