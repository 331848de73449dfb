// A chart as a picture: the same drawing as on screen, at the chart's own
// size, as PNG (at PngScale times the pixels, for print), SVG or PDF.
#pragma once

#include <future>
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

// A chart's files being made: drawn at once, the PNG ones still being
// encoded, each on a thread of its own, so that the caller can draw the
// next picture meanwhile. The drawing needs the GUI thread; encoding is
// libpng and zlib on pixels, and most of a PNG's time.
class ChartFiles {
 public:
  // The bytes in each format, in their order, once every file is done.
  // Throws std::runtime_error when one failed.
  std::vector<QByteArray> Take();

 private:
  friend ChartFiles StartRenderChart(TChart& chart, std::span<const ChartImageFormat> formats);
  std::vector<std::future<QByteArray>> files_;
};

// Draws the chart in each of `formats` from one refresh of the plot.
// Throws std::runtime_error when the drawing fails.
ChartFiles StartRenderChart(TChart& chart, std::span<const ChartImageFormat> formats);
// The same, waiting for the files.
std::vector<QByteArray> RenderChart(TChart& chart, std::span<const ChartImageFormat> formats);
// The chart as an image at `scale` times its pixels.
QImage ChartImage(TChart& chart, double scale);

// Writes the picture to `path` through ReplaceFiles: a temporary file in the same folder,
// renamed into place: the file holds the old picture or the new one.
// Throws std::runtime_error naming the file.
void SaveChartImage(TChart& chart, const QString& path, ChartImageFormat format);
