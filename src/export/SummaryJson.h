// "summary.json": the range, the interval headings and values, the moments
// and the warnings, every value the text a window shows.
#pragma once

#include <QByteArray>

struct ResultTexts;

// UTF-8, keys in a fixed order, one key a line.
QByteArray SummaryJson(const ResultTexts& texts);
