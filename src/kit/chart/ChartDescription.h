// The text that tells assistive technology what a chart shows: its title,
// then for each series its title, its number of points and the ranges of
// its x and y values, then the chart's note on where its numbers are, e.g.
//   "Полигон частот: Point, 6 точек, x от 300 до 500, y от 0.03 до 0.30;
//    P*j(x), 6 точек, x от 300 до 500, y от 0.03 до 0.30. <note>"
// Once the program has told the chart its numbers in words (DataText), the
// description is the title and those words.
#pragma once

#include <cstdint>

#include <QString>

class TChart;

QString ChartDescription(const TChart& chart);

// "1 точка", "3 точки", "5 точек", "12 точек", "21 точка": the noun takes
// the Russian plural form that the count asks for.
QString PointCountText(std::int64_t count);

// "от 0.03 до 0.30": both ends with "." for the decimal point and with as
// many decimals as the more precise end needs (at most six significant
// digits each).
QString RangeText(double low, double high);
