#include "kit/Fonts.h"

#include <array>
#include <cstdlib>

namespace {

struct FamilyMapping {
  const char* layoutName;
  const char* family;
};

// Families whose metrics the Liberation fonts reproduce.
constexpr std::array<FamilyMapping, 6> FamilyMappings{{
    {"Sans Serif", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
}};

}  // namespace

QStringList ResolveFontFamilies(const QString& layoutName) {
  for (const FamilyMapping& mapping : FamilyMappings) {
    if (layoutName.compare(QLatin1String(mapping.layoutName), Qt::CaseInsensitive) != 0) continue;
    // Without the package the generic name still finds some sans-serif face.
    return {QLatin1String(mapping.family), layoutName};
  }
  return {layoutName};
}

int FontPixelSize(int layoutHeight) {
  // A positive height would include the internal leading; at the sizes a
  // layout uses that is a pixel or so, not worth a font-metrics round trip.
  return std::abs(layoutHeight);
}
