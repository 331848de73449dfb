/*
 * Resolves a layout's colour name by trying the fixed colours, then the system colours, then the
 * "#rrggbb" form. The two tables are searched from top to bottom and names must match in case, so
 * "clred" gives no colour.
 */
#include "kit/Colors.h"

#include <algorithm>
#include <array>

#include <QGuiApplication>
#include <QPalette>

namespace {

struct FixedColor {
  const char* name;
  // 0xRRGGBB with no alpha bits; QColor::fromRgb ignores alpha and gives an opaque colour.
  QRgb rgb;
};

// The sixteen fixed colours, by their layout names.
constexpr std::array<FixedColor, 16> FixedColors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x800000},
    {"clGreen", 0x008000},
    {"clOlive", 0x808000},
    {"clNavy", 0x000080},
    {"clPurple", 0x800080},
    {"clTeal", 0x008080},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0xFF0000},
    {"clLime", 0x00FF00},
    {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0x00FFFF},
    {"clWhite", 0xFFFFFF},
}};

struct SystemColor {
  const char* name;
  // Active for all entries but "clGrayText", which takes the Disabled group to get the palette's
  // greyed text.
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// System colours, by the palette role that plays the same part on a Qt
// desktop.
constexpr std::array<SystemColor, 13> SystemColors{{
    {"clBtnFace", QPalette::Active, QPalette::Button},
    {"clBtnText", QPalette::Active, QPalette::ButtonText},
    {"clBtnHighlight", QPalette::Active, QPalette::Light},
    {"clBtnShadow", QPalette::Active, QPalette::Dark},
    {"cl3DDkShadow", QPalette::Active, QPalette::Shadow},
    {"cl3DLight", QPalette::Active, QPalette::Midlight},
    {"clWindow", QPalette::Active, QPalette::Base},
    {"clWindowText", QPalette::Active, QPalette::WindowText},
    {"clHighlight", QPalette::Active, QPalette::Highlight},
    {"clHighlightText", QPalette::Active, QPalette::HighlightedText},
    {"clGrayText", QPalette::Disabled, QPalette::Text},
    {"clInfoBk", QPalette::Active, QPalette::ToolTipBase},
    {"clInfoText", QPalette::Active, QPalette::ToolTipText},
}};

constexpr int HexColorLength = 7;  // "#rrggbb"

}  // namespace

std::optional<QColor> LayoutColor(const QString& name) {
  for (const FixedColor& fixed : FixedColors) {
    if (name == QLatin1String(fixed.name)) return QColor::fromRgb(fixed.rgb);
  }
  for (const SystemColor& system : SystemColors) {
    if (name == QLatin1String(system.name)) {
      // Looked up on each call and not kept, so a caller that stores the colour has to ask again
      // after a palette change.
      return QGuiApplication::palette().color(system.group, system.role);
    }
  }
  // The length is checked first, so short forms such as "#fff" and forms with alpha are refused.
  if (name.size() == HexColorLength && name.startsWith(QLatin1Char('#'))) {
    const QStringView digits = QStringView(name).mid(1);
    // toUInt alone would also take a sign or blanks.
    const bool hex = std::all_of(digits.begin(), digits.end(), [](QChar c) {
      const char16_t u = c.toLower().unicode();
      return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f');
    });
    // Six hex digits always fit in 32 bits, so the conversion needs no error flag: "#0000ff" gives
    // 0x0000FF, the same as "clBlue".
    if (hex) return QColor::fromRgb(static_cast<QRgb>(digits.toUInt(nullptr, 16)));
  }
  return std::nullopt;
}
