/*
 * Builds the class table as UTF-8 bytes: the head once, then one record per row. Both end in
 * Record, which passes each field through CsvField before joining, so that separators are added
 * last. ClassCsvColumns sets the order of the columns, and ClassCsvRecord must fill them in that
 * same order. Head and records need the same `scored`, or their lengths differ.
 */
#include "export/ClassCsv.h"

#include "core/Unit2.h"
#include "export/CsvField.h"

namespace {

constexpr const char ByteOrderMark[] = "\xEF\xBB\xBF";

QByteArray Record(const QStringList& fields) {
  QStringList quoted;
  for (const QString& field : fields) quoted << CsvField(field);
  return (quoted.join(QLatin1Char(',')) + CsvRecordEnd).toUtf8();
}

// The six fields of `prefix`1 .. `prefix`6.
QStringList Numbered(const char* prefix) {
  QStringList names;
  for (int k = 1; k <= Unit2::IntervalCount; ++k) names << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(k);
  return names;
}

}  // namespace

QString StatusWord(ClassStatus status) {
  switch (status) {
    case ClassStatus::Ok:
      return QStringLiteral("ok");
    case ClassStatus::Warning:
      return QStringLiteral("warning");
    case ClassStatus::Error:
      return QStringLiteral("error");
  }
  return QString();
}

QStringList ClassCsvColumns() {
  return QStringList{"folder", "status", "reason", "numbers_read", "min", "max", "range"} + Numbered("interval") +
         Numbered("nj") + Numbered("p") + Numbered("f") + QStringList{"sum_nj", "mean", "variance", "sd"};
}

QByteArray ClassCsvHead(bool scored) {
  QStringList columns = ClassCsvColumns();
  if (scored) columns << QLatin1String(ScoreColumn);
  return QByteArray(ByteOrderMark) + Record(columns);
}

QByteArray ClassCsvRecord(const ClassRow& row, bool scored) {
  QStringList fields{row.Folder, StatusWord(row.Status), row.Reason};
  if (row.Results) {
    const ResultTexts& texts = *row.Results;
    const SampleNumbers& numbers = texts.Numbers;
    fields << QString::number(numbers.NumbersRead) << QString::number(numbers.Smallest)
           << QString::number(numbers.Largest) << texts.Range;
    fields << texts.Headings.Values << texts.Counts.Values << texts.RelFreqs.Values << texts.Densities.Values;
    fields << QString::number(numbers.CountSum) << texts.Mean << texts.Variance << texts.StdDev;
  }
  // A row without results has only its first three fields. With 7 + 4 * 6 + 4 = 35 columns, 32
  // empty ones follow, which keeps the score in column 36.
  static const qsizetype columns = ClassCsvColumns().size();
  while (fields.size() < columns) fields << QString();
  // No score gives an empty cell, which stays distinct from a score of 0.
  if (scored) fields << (row.Score ? QString::number(*row.Score) : QString());
  return Record(fields);
}
