// The charts' numbers in words, for a screen reader: what each chart of the
// program draws, said as the windows show the numbers, with a sentence on
// its shape. The commands that fill a chart tell it these (TChart::
// SetDataText) after every run, so its description is always current.
#pragma once

#include <cstdint>

#include <QString>

#include "core/Unit2.h"

// The distribution chart: F*(x) of the sample drawn last at each interval
// bound (the share of values at or below it, as p*j is shown), and the
// interval where it rises most.
QString DistributionChartText(const Unit2::Grid& sorted, int samples);

// The polygon: its six (midpoint, p*j) points and the interval of the
// largest p*j.
QString PolygonChartText(std::int32_t smallest, const Unit2::TIntervalTable& table, int samples);

// The histogram: each interval with its density f*(xi), and the interval of
// the largest density.
QString HistogramChartText(std::int32_t smallest, const Unit2::TIntervalTable& table, int samples);

// "2 выборки", "5 выборок", "21 выборка".
QString SampleCountText(int count);
