/*
 * Writes the four rows of the tables panel as CSV records, label first, passing every cell through
 * CsvField before joining with commas.
 */
#include "export/TablesCsv.h"

#include <QStringList>

#include "export/CsvField.h"
#include "export/ResultTexts.h"

QByteArray TablesCsv(const ResultTexts& texts) {
  QString csv;
  for (const ResultRow* row : texts.TableRows()) {
    QStringList fields{CsvField(row->Label)};
    for (const QString& cell : row->Values) fields << CsvField(cell);
    csv += fields.join(QLatin1Char(',')) + CsvRecordEnd;
  }
  return csv.toUtf8();
}
