// The chart's commands for its menu: save the chart as a picture file, or
// copy it to the clipboard as an image.
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>

#include "kit/chart/Chart.h"
#include "kit/chart/ChartImage.h"

namespace {

// The file dialog's types, in the order offered; the chosen type decides
// the format, whatever the name typed.
struct ImageType {
  ChartImageFormat format;
  const char* filter;
};
constexpr ImageType ImageTypes[] = {
    {ChartImageFormat::Png, "PNG (*.png)"},
    {ChartImageFormat::Svg, "SVG (*.svg)"},
    {ChartImageFormat::Pdf, "PDF (*.pdf)"},
};

}  // namespace

void TChart::CopyToClipboard() { QGuiApplication::clipboard()->setImage(ChartImage(*this, 1.0)); }

void TChart::SaveWithDialog(const QString& title) {
  QStringList filters;
  for (const ImageType& type : ImageTypes) filters << QString::fromLatin1(type.filter);
  QString chosen = filters.front();
  QString path = QFileDialog::getSaveFileName(this, title, objectName() + QStringLiteral(".png"),
                                              filters.join(QStringLiteral(";;")), &chosen);
  if (path.isEmpty()) return;  // cancelled
  ChartImageFormat format = ImageTypes[0].format;
  for (const ImageType& type : ImageTypes) {
    if (chosen == QString::fromLatin1(type.filter)) format = type.format;
  }
  const QString suffix = QLatin1Char('.') + ChartImageSuffix(format);
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
  SaveChartImage(*this, path, format);
}
