/*
 * Maps each format to its suffix and a name back to its format; the lookup compares with those
 * same suffixes, so the two directions cannot disagree.
 */
#include "kit/chart/ChartImageFormat.h"

std::optional<ChartImageFormat> ChartImageFormatNamed(QStringView name) {
  for (const ChartImageFormat format : AllChartImageFormats) {
    if (name.compare(ChartImageSuffix(format), Qt::CaseInsensitive) == 0) return format;
  }
  return std::nullopt;
}

QString ChartImageSuffix(ChartImageFormat format) {
  switch (format) {
    case ChartImageFormat::Png:
      return QStringLiteral("png");
    case ChartImageFormat::Svg:
      return QStringLiteral("svg");
    case ChartImageFormat::Pdf:
      return QStringLiteral("pdf");
  }
  // Reached only by a value outside the enumerators.
  return QString();
}
