// The texts that a report layout names in braces: "{mean}" stands for the
// moments window's mean, "{sum_x}" for Σx, and so on; every number is the
// text the windows, "dann.rez" or the working of the moments write for it.
#pragma once

#include <map>

#include <QString>

struct ResultTexts;

using ReportNames = std::map<QString, QString>;

// The names of one exercise's results: folder, date, program, version, n,
// min, max, range, width, intervals, count_total, relfreq_total,
// density_total, sum_x, sum_x2, squared_sum, squared_sum_over_n,
// squared_deviations, divisor, mean, variance, sd.
ReportNames NamesOf(const ResultTexts& texts, const QString& date);

// `pattern` with every "{name}" replaced by its text. Throws LayoutError
// naming `file` for a name that `names` does not hold.
QString FillNames(const QString& pattern, const ReportNames& names, const QString& file);
