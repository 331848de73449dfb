#include "kit/FocusMark.h"

#include <QPainter>
#include <QPen>
#include <QRect>

void PaintFocusMark(QPainter& painter, const QRect& rect, const QColor& colour, int inset) {
  painter.save();
  painter.setPen(QPen(colour, 0, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // drawRect's frame covers the rectangle's right and bottom edges one pixel
  // out: one less keeps the frame `inset` pixels inside on every side.
  painter.drawRect(rect.adjusted(inset, inset, -inset - 1, -inset - 1));
  painter.restore();
}
