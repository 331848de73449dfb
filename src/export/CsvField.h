// A field of a CSV file (RFC 4180): quoted when it holds a comma, a quote
// or a line break, a quote inside it doubled.
#pragma once

#include <QString>

inline QString CsvField(const QString& text) {
  const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                      text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
  if (!quoted) return text;
  QString doubled = text;
  doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// Every record ends in CR LF.
inline constexpr QLatin1StringView CsvRecordEnd("\r\n");
