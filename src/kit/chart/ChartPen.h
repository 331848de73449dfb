// Pens as a layout declares them (colour, width, style, small dots), turned
// into Qt pens where a chart is drawn.
#pragma once

#include <optional>

#include <QColor>
#include <QPen>

struct ChartPen {
  std::optional<QColor> color;  // none: the colour of what the pen draws
  int width = 1;
  Qt::PenStyle style = Qt::SolidLine;
  bool smallDots = false;  // one-pixel dots one pixel apart, whatever the style
  bool visible = true;
};

QPen MakePen(const ChartPen& pen, const QColor& fallback);
