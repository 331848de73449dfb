// Fonts as layout files describe them: a family name, a height in pixels
// (negative: the character height, as layouts give it) and a style list.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The families, in order of preference, that draw a layout's family name.
// The generic "Sans Serif" and the classic desktop faces map to the
// metric-compatible Liberation families, whose widths the layouts' sizes
// were designed for, with the name itself after it: where the Liberation
// family is not installed, the font system's matching falls back to the
// name. Any other name is passed on as it stands. Nothing is looked up in
// the font database here, so making a form costs no font probe.
QStringList ResolveFontFamilies(const QString& layoutName);

// The pixel size for a layout font height: -11 and 11 both give 11.
int FontPixelSize(int layoutHeight);
