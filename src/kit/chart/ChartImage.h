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
// The chart as an image at `scale` times its pixels.
QImage ChartImage(TChart& chart, double scale);

// Writes the picture to `path` through ReplaceFiles: a temporary file in the same folder,
// renamed into place: the file holds the old picture or the new one.
// Throws std::runtime_error naming the file.
void SaveChartImage(TChart& chart, const QString& path, ChartImageFormat format);
