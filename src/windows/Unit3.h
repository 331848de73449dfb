// The charts window: the frequency polygon and the histogram. It has no
// behaviour of its own; the main window's charts window command fills it.
#pragma once

#include <QString>

#include "kit/Form.h"

class TAreaSeries;
class TChart;
class TFastLineSeries;
class TLineSeries;

class TForm3 : public TForm {
  Q_OBJECT
 public:
  TChart* Chart1 = nullptr;
  TAreaSeries* Series1 = nullptr;      // the polygon's points
  TFastLineSeries* Series2 = nullptr;  // Series1 again, as a thick line
  TChart* Chart2 = nullptr;
  TLineSeries* Series3 = nullptr;  // the histogram's stairs

 protected:
  QString LayoutResource() const override;
  void Bind(FormBinding& binding) override;
};
