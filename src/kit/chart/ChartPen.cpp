#include "kit/chart/ChartPen.h"

#include <QList>

namespace {

// Dash pattern of "small dots": in units of the pen's width, which is 1.
const QList<qreal> SmallDotPattern{1.0, 1.0};

}  // namespace

QPen MakePen(const ChartPen& pen, const QColor& fallback) {
  if (!pen.visible || pen.style == Qt::NoPen) return QPen(Qt::NoPen);
  QPen result(pen.color.value_or(fallback));
  result.setCapStyle(Qt::FlatCap);
  if (pen.smallDots) {
    result.setWidth(1);
    result.setDashPattern(SmallDotPattern);
  } else {
    result.setWidth(pen.width);
    result.setStyle(pen.style);
  }
  return result;
}
