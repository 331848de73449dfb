// A chart's own settings, as its layout declares them.
#pragma once

#include "kit/chart/ChartPen.h"

enum class AxisSide { Bottom, Left, Top };

struct ChartAxis {
  // Automatic fits both ends to the shown series' data; otherwise
  // AutomaticMinimum and AutomaticMaximum decide each end, and an end that
  // is not fitted is fixed at Minimum or Maximum.
  bool automatic = true;
  bool automaticMinimum = true;
  bool automaticMaximum = true;
  double minimum = 0;
  double maximum = 0;
  double increment = 0;  // the step between labels; 0: the chart chooses
  bool visible = true;
  ChartPen gridPen{std::nullopt, 1, Qt::DotLine, false, true};  // Visible: the grid shows

  bool FitsMinimum() const { return automatic || automaticMinimum; }
  bool FitsMaximum() const { return automatic || automaticMaximum; }
};

enum class LegendStyle {
  Auto,        // the titles of the shown series, when two or more are shown
  LastValues,  // one line per shown series with its last value
};

struct ChartLegend {
  bool visible = true;
  LegendStyle style = LegendStyle::Auto;
  int colorWidth = 12;  // pixels of the colour box before each line
};
