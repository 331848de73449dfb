#include "export/SummaryJson.h"

#include <utility>
#include <vector>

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

// The windows' texts of numbers are JSON numbers as they stand ("0.20",
// "-12.340", "240"), so the machine's value has the digits the user sees.
QString NumberArray(const QStringList& texts) {
  return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString Members(const std::vector<std::pair<const char*, QString>>& members, const QString& indent) {
  QStringList lines;
  for (const auto& [key, value] : members)
    lines << QStringLiteral("%1\"%2\": %3").arg(indent, QLatin1String(key), value);
  return lines.join(QStringLiteral(",\n"));
}

// The same results as numbers: counts as integers, the rest as the texts'
// digits; with what they rest on (numbers read, smallest, largest, sum nj).
QString Numbers(const ResultTexts& texts) {
  const SampleNumbers& numbers = texts.Numbers;
  const QString inner = Members({{"numbers_read", QString::number(numbers.NumbersRead)},
                                 {"min", QString::number(numbers.Smallest)},
                                 {"max", QString::number(numbers.Largest)},
                                 {"range", texts.Range},
                                 {"nj", NumberArray(texts.Counts.Values)},
                                 {"pj", NumberArray(texts.RelFreqs.Values)},
                                 {"fj", NumberArray(texts.Densities.Values)},
                                 {"sum_nj", QString::number(numbers.CountSum)},
                                 {"mean", texts.Mean},
                                 {"variance", texts.Variance},
                                 {"sd", texts.StdDev}},
                                QStringLiteral("    "));
  return QStringLiteral("{\n") + inner + QStringLiteral("\n  }");
}

}  // namespace

QByteArray SummaryJson(const ResultTexts& texts) {
  const std::vector<std::pair<const char*, QString>> members = {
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
      {"numbers", Numbers(texts)},
  };
  return (QStringLiteral("{\n") + Members(members, QStringLiteral("  ")) + QStringLiteral("\n}\n")).toUtf8();
}
