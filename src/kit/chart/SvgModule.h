// The SVG writer lives in a module of its own, loaded at the first SVG a
// program draws. Only that writer needs the toolkit's SVG library, and a
// library the program links is mapped and bound at every start, windows and
// PNG-only exports included, though most runs draw no SVG at all.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QCustomPlot;

// What the module hands out. Both sides are built from this header; the
// version tells a module built from another one, which is then not used.
struct SvgModuleWriter {
  // The plot at `size` logical pixels as an SVG document of that many user
  // units, `dotsPerInch` pixels to the inch, titled `title`. Throws
  // std::runtime_error when the drawing fails.
  QByteArray (*draw)(QCustomPlot& plot, QSize size, const QString& title, int dotsPerInch);
};
inline constexpr int SvgModuleVersion = 1;

// The module's one exported function: its writer for `version`, or null
// when it was built for another.
extern "C" {
using SvgModuleEntry = const SvgModuleWriter*(int version);
}
inline constexpr char SvgModuleEntryName[] = "DescstatSvgModuleWriter";

// The writer, the module loaded the first time on whichever thread asks.
// Throws std::runtime_error saying which file failed to load and why; the
// next call tries again.
const SvgModuleWriter& LoadedSvgWriter();
