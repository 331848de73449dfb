// The PNG writer: its files decode to the very pixels of the image, the
// ones Qt's own writer stored before it, with every row filtered "Up"; and
// the charts' PNG files, saved or rendered, are the chart's image.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>

#include "kit/chart/Chart.h"
#include "kit/chart/ChartImage.h"
#include "kit/chart/PngWriter.h"
#include "kit/chart/Series.h"

namespace {

// Where two images first differ, or "" when they hold the same pixels.
std::string Difference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) return "sizes differ";
  const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
  const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != e.pixel(x, y)) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(a.pixel(x, y)) +
               ", not " + std::to_string(e.pixel(x, y));
      }
    }
  }
  return "";
}

QImage Decoded(const QByteArray& png) { return QImage::fromData(png, "PNG"); }

QByteArray QtWriterPng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A chart-like picture: flat background, level and slanted lines, text.
QImage Drawn(QImage::Format format, QSize size, QColor background) {
  QImage image(size, format);
  image.fill(background);
  QPainter painter(&image);
  painter.setPen(QPen(QColor(200, 0, 0), 1, Qt::DotLine));
  for (int y = 0; y < size.height(); y += 7) painter.drawLine(0, y, size.width(), y);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 160, 180), 2));
  painter.drawLine(0, size.height(), size.width(), 0);
  painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("F*(x) 0.25"));
  return image;
}

// The filter type that starts each row of the image data, from the chunks.
std::vector<int> RowFilters(const QByteArray& png) {
  constexpr int Signature = 8, ChunkFrame = 12;
  QByteArray compressed;
  int width = 0, height = 0, bytesPerPixel = 0;
  for (qsizetype at = Signature; at + ChunkFrame <= png.size();) {
    const auto length = qFromBigEndian<quint32>(png.constData() + at);
    const QByteArray type = png.mid(at + 4, 4);
    const QByteArray body = png.mid(at + 8, length);
    if (type == "IHDR") {
      width = int(qFromBigEndian<quint32>(body.constData()));
      height = int(qFromBigEndian<quint32>(body.constData() + 4));
      bytesPerPixel = body[9] == 6 ? 4 : 3;  // colour type: RGBA or RGB
    }
    if (type == "IDAT") compressed += body;
    at += ChunkFrame + length;
  }
  const qsizetype rowBytes = 1 + qsizetype(width) * bytesPerPixel;
  // qUncompress wants the data's size in front of the zlib stream.
  QByteArray sized(4, '\0');
  qToBigEndian<quint32>(quint32(rowBytes * height), sized.data());
  const QByteArray rows = qUncompress(sized + compressed);
  std::vector<int> filters;
  for (qsizetype row = 0; row * rowBytes < rows.size(); ++row) filters.push_back(rows[row * rowBytes]);
  return filters;
}

TEST(PngWriter, DecodesToTheImagesPixelsAsQtsWriterStoredThem) {
  QImage resolution = Drawn(QImage::Format_RGB32, {64, 48}, Qt::white);
  resolution.setDotsPerMeterX(3780);  // 96 dots per inch
  resolution.setDotsPerMeterY(7559);
  const struct {
    const char* name;
    QImage image;
  } cases[] = {
      {"opaque, as a chart renders", Drawn(QImage::Format_RGB32, {649, 497}, QColor(0xef, 0xef, 0xef))},
      {"translucent, premultiplied", Drawn(QImage::Format_ARGB32_Premultiplied, {37, 29}, QColor(0, 128, 0, 90))},
      {"translucent, straight alpha", Drawn(QImage::Format_ARGB32, {31, 17}, QColor(255, 255, 0, 1))},
      {"grey", Drawn(QImage::Format_Grayscale8, {50, 20}, Qt::gray)},
      {"one pixel", Drawn(QImage::Format_RGB32, {1, 1}, Qt::black)},
      {"one row", Drawn(QImage::Format_RGB32, {300, 1}, Qt::white)},
      {"two rows", Drawn(QImage::Format_ARGB32, {5, 2}, Qt::white)},
      {"rows shorter than a dictionary", Drawn(QImage::Format_RGB32, {3, 4000}, Qt::white)},
      {"a chart at print size", Drawn(QImage::Format_RGB32, {1298, 994}, Qt::white)},
      {"its own resolution", resolution},
  };
  // One piece is the single-thread encoding; more than rows, one row each.
  const int pieceCounts[] = {1, 2, 3, 4, 7, 16};
  for (const auto& [name, image] : cases) {
    const QImage byQt = Decoded(QtWriterPng(image));
    for (const int pieces : pieceCounts) {
      SCOPED_TRACE(std::string(name) + ", " + std::to_string(pieces) + " pieces");
      const QByteArray png = EncodePng(image, pieces);
      // The bytes are the pieces', however many threads deflate them.
      EXPECT_EQ(EncodePng(image, pieces, 1), png);
      const QImage decoded = Decoded(png);
      EXPECT_EQ(Difference(decoded, image), "");
      EXPECT_EQ(Difference(decoded, byQt), "");
      EXPECT_EQ(decoded.hasAlphaChannel(), image.hasAlphaChannel());
      EXPECT_EQ(decoded.dotsPerMeterX(), image.dotsPerMeterX());
      EXPECT_EQ(decoded.dotsPerMeterY(), image.dotsPerMeterY());
      // 2: "Up"; a single row has none above it, and is stored as it is (0).
      const int filter = image.height() == 1 ? 0 : 2;
      EXPECT_EQ(RowFilters(png), std::vector<int>(std::size_t(image.height()), filter));
    }
    // Split or not, the pieces keep the ratio: the dictionary each starts
    // from is the window a single stream would have had there.
    if (image.height() >= 100) {
      const qsizetype single = EncodePng(image, 1).size();
      EXPECT_LE(EncodePng(image, 4).size(), single + single / 20);
    }
  }
}

TEST(PngWriter, RefusesANullImage) { EXPECT_THROW(EncodePng(QImage()), std::runtime_error); }

// Both ways a chart becomes a PNG file give the chart's own image.
TEST(PngWriter, ChartFilesHoldTheChartsImage) {
  QWidget window;
  TChart chart(&window);
  chart.resize(377, 449);
  chart.SetTitle({QStringLiteral("Гистограмма")});
  TLineSeries& series = *chart.AddSeries<TLineSeries>();
  for (int x = 0; x < 40; ++x) series.AddXY(280 + 4 * x, (x * 37) % 23);
  const QImage image = ChartImage(chart, PngScale);
  ASSERT_EQ(image.size(), QSize(377, 449) * PngScale);

  const ChartImageFormat png = ChartImageFormat::Png;
  EXPECT_EQ(Difference(Decoded(RenderChart(chart, {&png, 1}).front()), image), "");
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("chart.png"));
  SaveChartImage(chart, path, png);
  EXPECT_EQ(Difference(QImage(path, "PNG"), image), "");
}

}  // namespace
