// Colours as layout files name them: a system colour ("clBtnFace",
// "clWindowText", ...), a fixed colour ("clRed", "clNavy", ...) or "#rrggbb".
#pragma once

#include <optional>

#include <QColor>
#include <QString>

// The colour a layout name stands for; empty for a name the kit does not
// know. System colours are read from the application's palette at the time
// of the call, so they follow the desktop's theme.
std::optional<QColor> LayoutColor(const QString& name);
