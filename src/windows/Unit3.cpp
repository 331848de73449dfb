/*
 * Connects the charts window's chart and series pointers to its layout by name.
 */
#include "windows/Unit3.h"

#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"

QString TForm3::LayoutResource() const { return QStringLiteral(":/layouts/Unit3.json"); }

// The pointers start null, so nothing may draw through them earlier.
void TForm3::Bind(FormBinding& binding) {
  binding.Field("Chart1", Chart1);
  binding.Field("Series1", Series1);
  binding.Field("Series2", Series2);
  binding.Field("Chart2", Chart2);
  binding.Field("Series3", Series3);
}
