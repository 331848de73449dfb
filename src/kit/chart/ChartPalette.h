// The chart pack's palette: the colour of a point of a series that colours
// each point, chosen by the point's index, and the default colour of a
// series, chosen by its place in its chart.
#pragma once

#include <cstdint>

#include <QColor>

QColor PaletteColor(std::int64_t index);
