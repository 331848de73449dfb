// The chart's commands for its menu: save the chart as a picture file, or
// copy it to the clipboard as an image.
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStringList>

#include "kit/chart/Chart.h"
#include "kit/chart/ChartImage.h"

namespace {

// A file dialog's type for the format: "PNG (*.png)".
QString Filter(ChartImageFormat format) {
  const QString suffix = ChartImageSuffix(format);
  return QStringLiteral("%1 (*.%2)").arg(suffix.toUpper(), suffix);
}

}  // namespace

void TChart::CopyToClipboard() { QGuiApplication::clipboard()->setImage(ChartImage(*this, 1.0)); }

void TChart::SaveWithDialog(const QString& title) {
  // The chosen type decides the format, whatever the name typed.
  QStringList filters;
  for (const ChartImageFormat format : AllChartImageFormats) filters << Filter(format);
  QString chosen = filters.front();
  QString path = QFileDialog::getSaveFileName(this, title, objectName() + QStringLiteral(".png"),
                                              filters.join(QStringLiteral(";;")), &chosen);
  if (path.isEmpty()) return;  // cancelled
  ChartImageFormat format = AllChartImageFormats[0];
  for (const ChartImageFormat offered : AllChartImageFormats) {
    if (chosen == Filter(offered)) format = offered;
  }
  const QString suffix = QLatin1Char('.') + ChartImageSuffix(format);
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
  SaveChartImage(*this, path, format);
}
