// The kit's own texts: the captions of the menus its controls bring.
#pragma once

#include <QString>

namespace KitTexts {

inline QString SaveChartAs() { return QStringLiteral("Сохранить как…"); }
inline QString CopyChart() { return QStringLiteral("Копировать"); }
inline QString CopyTable() { return QStringLiteral("Копировать таблицу"); }

}  // namespace KitTexts
