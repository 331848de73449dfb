/*
 * Gives the base form the moments window's layout path and its controls' names.
 */
#include "windows/Unit4.h"

#include "kit/Controls.h"

QString TForm4::LayoutResource() const { return QStringLiteral(":/layouts/Unit4.json"); }

// Each string pairs a layout name with the member it fills.
void TForm4::Bind(FormBinding& binding) {
  binding.Field("Label1", Label1);
  binding.Field("Label2", Label2);
  binding.Field("Label3", Label3);
  binding.Field("Edit1", Edit1);
  binding.Field("Edit2", Edit2);
  binding.Field("Edit3", Edit3);
}
