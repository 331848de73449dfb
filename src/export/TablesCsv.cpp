#include "export/TablesCsv.h"

#include <QStringList>

#include "export/ResultTexts.h"

namespace {

constexpr QLatin1StringView RecordEnd("\r\n");

// A field is quoted when it holds a comma, a quote or a line break, and a
// quote inside it is doubled.
QString Field(const QString& text) {
  const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                      text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
  if (!quoted) return text;
  QString doubled = text;
  doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + doubled + QLatin1Char('"');
}

}  // namespace

QByteArray TablesCsv(const ResultTexts& texts) {
  QString csv;
  for (const ResultRow* row : texts.TableRows()) {
    QStringList fields{Field(row->Label)};
    for (const QString& cell : row->Values) fields << Field(cell);
    csv += fields.join(QLatin1Char(',')) + RecordEnd;
  }
  return csv.toUtf8();
}
