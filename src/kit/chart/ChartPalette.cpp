#include "kit/chart/ChartPalette.h"

#include <array>

namespace {

// Fifteen colours that stay apart from each other and from a white or
// button-face background; white itself is left out, it would vanish.
constexpr std::array<QRgb, 15> Palette = {
    0xd00000,  // red
    0x008000,  // green
    0x0000d0,  // blue
    0xff8000,  // orange
    0x800080,  // purple
    0x008080,  // teal
    0x800000,  // maroon
    0x000080,  // navy
    0x808000,  // olive
    0xff00ff,  // magenta
    0x00a0e0,  // sky blue
    0x606060,  // grey
    0x00c060,  // spring green
    0xa05000,  // brown
    0xc08000,  // ochre
};

}  // namespace

QColor PaletteColor(std::int64_t index) {
  const auto size = static_cast<std::int64_t>(Palette.size());
  const std::int64_t slot = ((index % size) + size) % size;
  return QColor::fromRgb(Palette[static_cast<std::size_t>(slot)]);
}
