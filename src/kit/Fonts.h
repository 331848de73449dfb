// Fonts as layout files describe them: a family name, a height in pixels
// (negative: the character height, as layouts give it) and a style list.
#pragma once

#include <QFont>
#include <QString>

// The installed family that draws a layout's family name. The generic
// "Sans Serif" and the classic desktop faces map to the metric-compatible
// Liberation families, whose widths the layouts' sizes were designed for;
// any other name is passed on to the font system as it stands.
QString ResolveFontFamily(const QString& layoutName);

// The pixel size for a layout font height: -11 and 11 both give 11.
int FontPixelSize(int layoutHeight);
