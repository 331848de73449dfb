// A form of three charts set up like the program's: the distribution chart
// of the main window and the polygon and histogram charts beside it.
#pragma once

#include "kit/Form.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"

class TTestCharts : public TForm {
  Q_OBJECT
 public:
  TChart* Chart1 = nullptr;
  TAreaSeries* Series1 = nullptr;
  TFastLineSeries* Series2 = nullptr;
  TChart* Chart2 = nullptr;
  TAreaSeries* Series3 = nullptr;
  TFastLineSeries* Series4 = nullptr;
  TChart* Chart3 = nullptr;
  TLineSeries* Series5 = nullptr;

 protected:
  QString LayoutResource() const override { return QStringLiteral(":/layouts/TestCharts.json"); }
  void Bind(FormBinding& binding) override {
    binding.Field(QStringLiteral("Chart1"), Chart1);
    binding.Field(QStringLiteral("Series1"), Series1);
    binding.Field(QStringLiteral("Series2"), Series2);
    binding.Field(QStringLiteral("Chart2"), Chart2);
    binding.Field(QStringLiteral("Series3"), Series3);
    binding.Field(QStringLiteral("Series4"), Series4);
    binding.Field(QStringLiteral("Chart3"), Chart3);
    binding.Field(QStringLiteral("Series5"), Series5);
  }
};
