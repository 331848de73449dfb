// The focus mark the kit's controls share: a dotted frame `inset` pixels
// inside the control's rectangle, in the colour its text is drawn in.
#pragma once

class QColor;
class QPainter;
class QRect;

void PaintFocusMark(QPainter& painter, const QRect& rect, const QColor& colour, int inset);
