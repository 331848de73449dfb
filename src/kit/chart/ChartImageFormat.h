// The formats a chart can be saved in, and their names: Qt Core only, so
// that the command line (and its fuzzer) need no drawing.
#pragma once

#include <optional>

#include <QString>
#include <QStringView>

enum class ChartImageFormat { Png, Svg, Pdf };
// Every format, in the order offered.
inline constexpr ChartImageFormat AllChartImageFormats[] = {ChartImageFormat::Png, ChartImageFormat::Svg,
                                                            ChartImageFormat::Pdf};

// "png", "svg" or "pdf" (any case); nothing else is a format.
std::optional<ChartImageFormat> ChartImageFormatNamed(QStringView name);
// The format's file suffix without the dot, in lower case.
QString ChartImageSuffix(ChartImageFormat format);
