/*
 * Builds the results text in a fixed order: the range, the intervals, then the moments. Each part
 * is tested on its own, so the commands may have run in any order and a missing part does not hold
 * back the others. Numbers pass through the core's formatters, never through formatting of their
 * own.
 */
#include "windows/ResultSentences.h"

#include <string>

#include "core/FormatInt.h"
#include "core/IntervalHeading.h"
#include "core/ShownFormats.h"
#include "windows/TablesGrid.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Shown(double value, Unit2::ShownFormat format) { return Text(Unit2::FormatShown(value, format)); }

// The wording is plural, which suits the tables and the moments; the range is singular in Russian
// and has its own sentence.
QString NotYet(const QString& what, const QString& button) {
  // One arg call fills both places, so a "%1" inside a caption would stay as it is.
  return QStringLiteral("%1 ещё не найдены: их даёт кнопка «%2».").arg(what, button);
}

// "Интервал [280..320]: nj 8, p*j 0.08, f*(xi) 0.200."
QString IntervalSentence(const CompletedResults::Tables& tables, int c) {
  // Intervals count from 1, as their headings do, but the table's arrays from 0: interval 1 reads
  // Counts[0].
  const int k = c - 1;
  const Unit2::TIntervalTable& table = tables.Table;
  const QStringList values{
      QStringLiteral("%1 %2").arg(QLatin1String(TablesGrid::CountsLabel), Shown(table.Counts[k], Unit2::CountFormat)),
      QStringLiteral("%1 %2").arg(QLatin1String(TablesGrid::RelFreqsLabel),
                                  Shown(table.RelFreqs[k], Unit2::RelFreqFormat)),
      QStringLiteral("%1 %2").arg(QLatin1String(TablesGrid::DensitiesLabel),
                                  Shown(table.Densities[k], Unit2::DensityFormat))};
  return QStringLiteral("Интервал %1: %2.")
      .arg(Text(Unit2::IntervalHeading(tables.Smallest, c)), values.join(QStringLiteral(", ")));
}

}  // namespace

// The number of lines varies: 3 when nothing is computed, IntervalCount + 4 when everything is.
QStringList ResultSentences(const CompletedResults& results, const ResultButtons& buttons) {
  QStringList lines;
  if (results.Range)
    lines << QStringLiteral("Размах %1.").arg(Text(Unit2::FormatInt(*results.Range)));
  else
    lines << QStringLiteral("Размах ещё не найден: его даёт кнопка «%1».").arg(buttons.Chart);

  if (results.IntervalTables) {
    for (int c = 1; c <= Unit2::IntervalCount; ++c) lines << IntervalSentence(*results.IntervalTables, c);
  } else {
    lines << NotYet(QStringLiteral("Таблицы частот"), buttons.Tables);
  }

  if (const auto& moments = results.Moments) {
    lines
        << QStringLiteral("Математическое ожидание %1.").arg(Shown(moments->Mean, Unit2::MeanFormat))
        << QStringLiteral("Дисперсия %1.").arg(Shown(moments->Variance, Unit2::SpreadFormat))
        << QStringLiteral("Среднее квадратическое отклонение q*x %1.").arg(Shown(moments->StdDev, Unit2::SpreadFormat));
  } else {
    lines << NotYet(QStringLiteral("Моменты выборки"), buttons.Moments);
  }
  return lines;
}
