/*
 * Turns one exercise's results into a table from names to texts, and fills a layout's patterns
 * from that table. NamesOf copies the texts as they are already formatted, so no number is rounded
 * or worked out again here. FillNames then looks up each braced name and fails on the first
 * unknown one.
 */
#include "export/ReportTexts.h"

#include <QRegularExpression>

#include "config/descstat_config.h"
#include "export/ResultTexts.h"
#include "kit/layout/LayoutError.h"

namespace {

// A number that a formula subtracts or squares: in brackets when it is
// negative, so that "280 − (−46)" and "(−50)²" read as they are worked.
QString Operand(const QString& number) {
  // "-46" becomes "(-46)", while "46" and an empty text stay as they are.
  return number.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + number + QLatin1Char(')') : number;
}

}  // namespace

ReportNames NamesOf(const ResultTexts& texts, const QString& date) {
  return {
      {QStringLiteral("folder"), texts.Folder},
      {QStringLiteral("date"), date},
      {QStringLiteral("program"), QStringLiteral("descstat")},
      {QStringLiteral("version"), QStringLiteral(DESCSTAT_VERSION)},
      {QStringLiteral("n"), texts.SampleSize},
      {QStringLiteral("min"), texts.Smallest},
      {QStringLiteral("min_operand"), Operand(texts.Smallest)},
      {QStringLiteral("max"), texts.Largest},
      {QStringLiteral("range"), texts.Range},
      {QStringLiteral("width"), texts.IntervalWidth},
      {QStringLiteral("intervals"), texts.Intervals.join(QStringLiteral(", "))},
      {QStringLiteral("count_total"), texts.CountTotal},
      {QStringLiteral("relfreq_total"), texts.RelFreqTotal},
      {QStringLiteral("density_total"), texts.DensityTotal},
      {QStringLiteral("sum_x"), texts.SumOfValues},
      {QStringLiteral("sum_x_operand"), Operand(texts.SumOfValues)},
      {QStringLiteral("sum_x2"), texts.SumOfSquares},
      {QStringLiteral("squared_sum"), texts.SquaredSum},
      {QStringLiteral("squared_sum_over_n"), texts.SquaredSumOverN},
      {QStringLiteral("squared_deviations"), texts.SquaredDeviations},
      {QStringLiteral("divisor"), texts.Divisor},
      {QStringLiteral("mean"), texts.Mean},
      {QStringLiteral("variance"), texts.Variance},
      {QStringLiteral("sd"), texts.StdDev},
  };
}

// Only lower-case letters, digits and underscores make a name, so "{Mean}" or a lone brace stays
// in the text as written. A text put in is not searched again, even if it holds braces.
QString FillNames(const QString& pattern, const ReportNames& names, const QString& file) {
  static const QRegularExpression Name(QStringLiteral("\\{([a-z_0-9]+)\\}"));
  QString filled;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : Name.globalMatch(pattern)) {
    const auto it = names.find(match.captured(1));
    if (it == names.end()) {
      throw LayoutError(file, QString(),
                        QStringLiteral("unknown name \"{%1}\" in \"%2\"").arg(match.captured(1), pattern));
    }
    // With n as "100", "n = {n}." matches from 4 to 7: "n = " and "100" are added, `done` becomes
    // 7, and the final "." is added after the loop.
    filled += pattern.mid(done, match.capturedStart() - done) + it->second;
    done = match.capturedEnd();
  }
  return filled + pattern.mid(done);
}
