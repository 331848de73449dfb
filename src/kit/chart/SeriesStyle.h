// How a series is drawn: every setting a layout gives a series besides its
// title, colour, order and data source.
#pragma once

#include "kit/chart/ChartPen.h"

enum class PointerShape { Rectangle, Circle, Triangle, DownTriangle, Diamond, Cross, DiagCross, Star, SmallDot };

struct SeriesPointer {
  bool visible = false;
  PointerShape shape = PointerShape::Rectangle;
  // Half-extents in pixels: a pointer of size 2 by 2 spans 5 by 5 pixels.
  int horizSize = 3;
  int vertSize = 3;
  // Fitted axes leave room for the pointers at the edges of the data.
  bool inflateMargins = true;
};

struct SeriesMarks {
  bool visible = false;    // the y value written above each point
  int arrowLength = 8;     // pixels between the point and its mark
};

struct SeriesStyle {
  bool colorEachPoint = false;  // each point in the palette colour of its index
  ChartPen linePen;             // colour: the series colour unless given
  bool stairs = false;          // level to the next point's x, then a vertical join
  bool drawArea = false;        // the area under the line, down to the bottom axis
  bool areaFilled = false;      // area brush solid (true) or clear (false)
  ChartPen areaLinesPen;        // vertical lines from each point down to the bottom
  SeriesPointer pointer;
  SeriesMarks marks;
};
