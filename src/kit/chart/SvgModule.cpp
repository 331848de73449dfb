// The module's code: the plot drawn through the toolkit's SVG generator.
#include "kit/chart/SvgModule.h"

#include <stdexcept>
#include <type_traits>

#include <QBuffer>
#include <QRect>
#include <QSvgGenerator>
#include <qcustomplot.h>

#include "kit/PaintingEnd.h"

namespace {

// The SVG document is gathered in memory. The device and size are set before the painter begins,
// and a failed begin throws instead of returning an empty document.
QByteArray DrawSvg(QCustomPlot& plot, QSize size, const QString& title, int dotsPerInch) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(dotsPerInch);
  generator.setTitle(title);
  QCPPainter painter;
  if (!painter.begin(&generator)) throw std::runtime_error("The chart could not be drawn as SVG");
  PaintingEnd ending(painter);
  // setMode switches on one flag at a time, so the second call adds to the first.
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  plot.toPainter(&painter, size.width(), size.height());
  // Painting has to end before the bytes are returned, since the generator writes the document to
  // its device at that point.
  ending.End();
  return bytes;
}

constexpr SvgModuleWriter Writer{&DrawSvg};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SvgModuleWriter* DescstatSvgModuleWriter(int version) {
  return version == SvgModuleVersion ? &Writer : nullptr;
}
// The loader casts the looked-up symbol to this type unchecked, so a changed signature must fail
// here.
static_assert(std::is_same_v<decltype(&DescstatSvgModuleWriter), SvgModuleEntry*>);
