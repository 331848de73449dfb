// The moments window: mean, variance and standard deviation in three edit
// boxes. It has no behaviour of its own; the main window's moments command
// fills it.
#pragma once

#include <QString>

#include "kit/Form.h"

class TEdit;
class TLabel;

class TForm4 : public TForm {
  Q_OBJECT
 public:
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TEdit* Edit1 = nullptr;  // mean
  TEdit* Edit2 = nullptr;  // variance
  TEdit* Edit3 = nullptr;  // standard deviation

 protected:
  QString LayoutResource() const override;
  void Bind(FormBinding& binding) override;
};
