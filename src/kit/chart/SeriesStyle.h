// How a series is drawn: every setting a layout gives a series besides its
// title, colour, order and data source.
#pragma once

#include "kit/chart/ChartPen.h"

// A pointer is a small rectangle at each point, the one shape the layouts use.
struct SeriesPointer {
  bool visible = false;
  // Half-extents in pixels: a pointer of size 2 by 2 spans 5 by 5 pixels.
  int horizSize = 3;
  int vertSize = 3;
  // Fitted axes leave room for the pointers at the edges of the data.
  bool inflateMargins = true;
};

struct SeriesStyle {
  bool colorEachPoint = false;  // each point in the palette colour of its index
  ChartPen linePen;             // colour: the series colour unless given
  bool stairs = false;          // level to the next point's x, then a vertical join
  bool drawArea = false;        // the area under the line, down to the bottom axis
  bool areaFilled = false;      // area brush solid (true) or clear (false)
  ChartPen areaLinesPen;        // vertical lines from each point down to the bottom
  SeriesPointer pointer;
};
