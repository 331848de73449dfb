// A strict reader of CSV files (RFC 4180), for checking what the program
// writes: records end in CR LF; a field is bare (no quote, comma or line
// break in it) or quoted, with every quote inside doubled. Anything else
// is an error, so that a writer's slip shows instead of being read round.
#pragma once

#include <stdexcept>
#include <vector>

#include <QString>
#include <QStringList>

inline std::vector<QStringList> ReadCsv(const QString& text) {
  std::vector<QStringList> records;
  QStringList record;
  QString field;
  qsizetype i = 0;
  const auto fail = [&](const char* what) {
    throw std::runtime_error(QStringLiteral("CSV: %1 at character %2").arg(QLatin1String(what)).arg(i).toStdString());
  };
  while (i < text.size()) {
    field.clear();
    if (text[i] == QLatin1Char('"')) {
      for (++i;; ++i) {
        if (i >= text.size()) fail("a quoted field not closed");
        if (text[i] != QLatin1Char('"')) {
          field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
          field += QLatin1Char('"');
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      while (i < text.size() && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r')) {
        if (text[i] == QLatin1Char('"') || text[i] == QLatin1Char('\n')) fail("a quote or line feed in a bare field");
        field += text[i++];
      }
    }
    record << field;
    if (i < text.size() && text[i] == QLatin1Char(',')) {
      ++i;
      if (i == text.size()) fail("a comma at the end");
      continue;
    }
    if (text.mid(i, 2) != QLatin1String("\r\n")) fail("a record not ended by CR LF");
    i += 2;
    records.push_back(record);
    record.clear();
  }
  return records;
}
