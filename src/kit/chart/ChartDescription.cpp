/*
 * Builds a chart's description as one string. Non-empty DataText replaces all but the title;
 * otherwise each series contributes a line made with PointCountText and RangeText, and the chart's
 * note, if there is one, follows the closing full stop.
 */
#include "kit/chart/ChartDescription.h"

#include <algorithm>

#include <QStringList>

#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"

namespace {

constexpr int SignificantDigits = 6;

// The decimals of the shortest text of value with SignificantDigits
// significant digits; -1 when that text needs an exponent.
int DecimalsOf(double value) {
  const QString text = QString::number(value, 'g', SignificantDigits);
  // 1234567 becomes "1.23457e+06", which has no count of decimals to share with the other end.
  if (text.contains(QLatin1Char('e'))) return -1;
  const auto point = text.indexOf(QLatin1Char('.'));
  return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

// Minus zero reads as zero.
double Unsigned0(double value) { return value == 0 ? 0.0 : value; }

}  // namespace

QString PointCountText(std::int64_t count) {
  // 1, 21, 101 точка; 2-4, 22-24 точки; 0, 5-20, 25-30, 111-114 точек.
  const std::int64_t lastTwo = count % 100;
  const std::int64_t last = count % 10;
  const char* noun = "точек";
  // For 111 lastTwo is 11, so the noun stays точек although the last digit is 1.
  if (lastTwo < 11 || lastTwo > 14) {
    if (last == 1)
      noun = "точка";
    else if (last >= 2 && last <= 4)
      noun = "точки";
  }
  return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(noun));
}

QString RangeText(double low, double high) {
  low = Unsigned0(low);
  high = Unsigned0(high);
  const int lowDecimals = DecimalsOf(low);
  const int highDecimals = DecimalsOf(high);
  const auto text = [&](double value) {
    // One end with an exponent puts both in this form: 0 and 1000000 read "0" and "1e+06".
    if (lowDecimals < 0 || highDecimals < 0) return QString::number(value, 'g', SignificantDigits);
    // 0.03 has two decimals and 0.3 has one, so both get two and the second reads "0.30".
    return QString::number(value, 'f', std::max(lowDecimals, highDecimals));
  };
  return QStringLiteral("от %1 до %2").arg(text(low), text(high));
}

QString ChartDescription(const TChart& chart) {
  if (!chart.DataText().isEmpty())
    return chart.Title().join(QLatin1Char(' ')) + QStringLiteral(". ") + chart.DataText();
  QStringList series;
  for (const TChartSeries* s : chart.Series()) {
    QString line = s->Title() + QStringLiteral(", ") + PointCountText(s->Model().Count());
    // A series without points has no range to name, so its line stops after "0 точек".
    if (!s->Model().Empty()) {
      const SeriesBounds b = s->Model().Bounds();
      line += QStringLiteral(", x ") + RangeText(b.minX, b.maxX) + QStringLiteral(", y ") + RangeText(b.minY, b.maxY);
    }
    series << line;
  }
  QString text = chart.Title().join(QLatin1Char(' '));
  if (!series.isEmpty()) text += QStringLiteral(": ") + series.join(QStringLiteral("; "));
  text += QLatin1Char('.');
  if (!chart.NumbersNote().isEmpty()) text += QLatin1Char(' ') + chart.NumbersNote();
  return text;
}
