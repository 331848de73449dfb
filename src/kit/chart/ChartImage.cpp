#include "kit/chart/ChartImage.h"

#include <stdexcept>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <qcustomplot.h>

#include "core/ReplaceFiles.h"
#include "kit/PaintingEnd.h"
#include "kit/chart/Chart.h"
#include "kit/chart/PngWriter.h"
#include "kit/chart/SvgModule.h"

namespace {

// The vector formats take one pixel of the screen as one unit: a point of
// the PDF page, a user unit of the SVG.
constexpr int ScreenDotsPerInch = 96;

std::runtime_error DrawingFailed(const char* format) {
  return std::runtime_error(std::string("The chart could not be drawn as ") + format);
}

// The plot at PngScale times its pixels, as it draws itself into a pixmap,
// but into an image, which any thread may paint (a pixmap is the GUI
// thread's): the same raster engine on the same pixel format, the
// screen's opaque one where the background is opaque, filled with the
// background first, pens scaled with the picture.
QImage PngImage(QCustomPlot& plot, QSize size, const QBrush& background) {
  const bool solid = background.style() == Qt::SolidPattern;
  const bool opaque = solid && background.color().alpha() == 255;
  QImage image(qRound(PngScale * size.width()), qRound(PngScale * size.height()),
               opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw DrawingFailed("PNG");
  image.fill(solid ? background.color() : QColor(Qt::transparent));
  QCPPainter painter;
  if (!painter.begin(&image)) throw DrawingFailed("PNG");
  PaintingEnd ending(painter);
  painter.setMode(QCPPainter::pmNonCosmetic);
  painter.scale(PngScale, PngScale);
  plot.toPainter(&painter, size.width(), size.height());
  ending.End();
  return image;
}

QByteArray Svg(QCustomPlot& plot, QSize size, const QString& title) {
  return LoadedSvgWriter().draw(plot, size, title, ScreenDotsPerInch);
}

QByteArray Pdf(QCustomPlot& plot, QSize size, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setResolution(ScreenDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QCPPainter painter;
    if (!painter.begin(&writer)) throw DrawingFailed("PDF");
    PaintingEnd ending(painter);  // the end writes the document out
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setWindow(QRect(QPoint(0, 0), size));
    plot.toPainter(&painter, size.width(), size.height());
    ending.End();
  }  // the writer finishes the document here
  return bytes;
}

}  // namespace

// The plot's ranges and legend are brought up to date first, so that the
// picture shows what the chart shows now, also while it is hidden; the
// plot's own drawing on screen is not needed for it.
std::vector<ChartPicture> DrawChart(TChart& chart, std::span<const ChartImageFormat> formats) {
  chart.PrepareForPicture();
  return DrawPreparedChart(chart, formats);
}

std::vector<ChartPicture> DrawPreparedChart(TChart& chart, std::span<const ChartImageFormat> formats) {
  QCustomPlot& plot = *chart.Plot();
  const QSize size = chart.size();
  const QString title = chart.Title().join(QLatin1Char(' '));
  std::vector<ChartPicture> pictures;
  for (const ChartImageFormat format : formats) {
    switch (format) {
      case ChartImageFormat::Png:
        pictures.push_back({QByteArray(), PngImage(plot, size, chart.Background())});
        break;
      case ChartImageFormat::Svg:
        pictures.push_back({Svg(plot, size, title), QImage()});
        break;
      case ChartImageFormat::Pdf:
        pictures.push_back({Pdf(plot, size, title), QImage()});
        break;
    }
  }
  return pictures;
}

std::vector<QByteArray> RenderChart(TChart& chart, std::span<const ChartImageFormat> formats) {
  std::vector<QByteArray> files;
  for (ChartPicture& picture : DrawChart(chart, formats))
    files.push_back(picture.Image.isNull() ? std::move(picture.Bytes) : EncodePng(picture.Image));
  return files;
}

QImage ChartImage(TChart& chart, double scale) {
  chart.Refresh();
  return chart.Plot()->toPixmap(chart.width(), chart.height(), scale).toImage();
}

void PaintChart(TChart& chart, QCPPainter& painter, const QRectF& target, double zoom) {
  chart.PrepareForPicture();
  PaintPreparedChart(chart, painter, target, zoom);
}

void PaintPreparedChart(TChart& chart, QCPPainter& painter, const QRectF& target, double zoom) {
  const QSize logical = (target.size() * zoom).toSize();
  if (logical.isEmpty()) return;  // no room to lay the plot out in
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / logical.width(), target.height() / logical.height());
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  chart.Plot()->toPainter(&painter, logical.width(), logical.height());
  painter.restore();
}

void SaveChartImage(TChart& chart, const QString& path, ChartImageFormat format) {
  const QByteArray bytes = RenderChart(chart, {&format, 1}).front();
  const QFileInfo info(path);
  const Unit2::NewFile file[] = {
      {QFile::encodeName(info.fileName()).toStdString(), {bytes.constData(), static_cast<std::size_t>(bytes.size())}}};
  Unit2::ReplaceFiles(QFile::encodeName(info.path()).toStdString(), file);
}
