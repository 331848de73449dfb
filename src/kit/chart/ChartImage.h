// A chart as a picture: the same drawing as on screen, at the chart's own
// size, as PNG (at PngScale times the pixels, for print), SVG or PDF.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringView>

#include "kit/chart/ChartImageFormat.h"

class QCPPainter;
class QRectF;
class TChart;

inline constexpr double PngScale = 2.0;

// The file's bytes in each of `formats`, in their order, from one refresh
// of the plot. Throws std::runtime_error when the drawing fails.
std::vector<QByteArray> RenderChart(TChart& chart, std::span<const ChartImageFormat> formats);

// The same pictures drawn but a PNG not yet encoded: its image, which
// EncodePng (kit/chart/PngWriter.h) turns into the file's bytes on any
// thread (the drawing needs the chart's thread, the encoding does not).
struct ChartPicture {
  QByteArray Bytes;  // SVG and PDF
  QImage Image;      // PNG, at PngScale times the pixels
};
std::vector<ChartPicture> DrawChart(TChart& chart, std::span<const ChartImageFormat> formats);
// The same for a chart brought up to date beforehand (TChart::
// PrepareForPicture) on its own thread: this draws on any thread, into
// images and documents only, while no other thread uses the chart.
std::vector<ChartPicture> DrawPreparedChart(TChart& chart, std::span<const ChartImageFormat> formats);
// The chart as an image at `scale` times its pixels.
QImage ChartImage(TChart& chart, double scale);

// Draws the chart into `target` of a page that `painter` is drawing (a
// report, a print), as vectors: the plot is laid out at `zoom` logical
// pixels to one unit of the page, so that its texts keep their size while
// the chart is smaller than on screen, and scaled into the target.
void PaintChart(TChart& chart, QCPPainter& painter, const QRectF& target, double zoom);
// The same for a prepared chart, on any thread, as DrawPreparedChart.
void PaintPreparedChart(TChart& chart, QCPPainter& painter, const QRectF& target, double zoom);

// Writes the picture to `path` through ReplaceFiles: a temporary file in the same folder,
// renamed into place: the file holds the old picture or the new one.
// Throws std::runtime_error naming the file.
void SaveChartImage(TChart& chart, const QString& path, ChartImageFormat format);
