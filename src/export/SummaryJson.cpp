#include "export/SummaryJson.h"

#include <QStringList>

#include "export/ResultTexts.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped, the
// rest as it is (the file is UTF-8).
QString Quoted(const QString& text) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : text) {
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
      quoted += QLatin1Char('\\');
      quoted += c;
    } else if (c.unicode() < 0x20) {
      quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    } else {
      quoted += c;
    }
  }
  return quoted + QLatin1Char('"');
}

QString Array(const QStringList& items) {
  QStringList quoted;
  for (const QString& item : items) quoted << Quoted(item);
  return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

}  // namespace

QByteArray SummaryJson(const ResultTexts& texts) {
  const std::pair<const char*, QString> members[] = {
      {"folder", Quoted(texts.Folder)},
      {"range", Quoted(texts.Range)},
      {"intervals", Array(texts.Headings.Values)},
      {"nj", Array(texts.Counts.Values)},
      {"pj", Array(texts.RelFreqs.Values)},
      {"fj", Array(texts.Densities.Values)},
      {"mean", Quoted(texts.Mean)},
      {"variance", Quoted(texts.Variance)},
      {"sd", Quoted(texts.StdDev)},
      {"warnings", Array(texts.Warnings)},
  };
  QStringList lines;
  for (const auto& [key, value] : members) lines << QStringLiteral("  \"%1\": %2").arg(QLatin1String(key), value);
  return (QStringLiteral("{\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n}\n")).toUtf8();
}
