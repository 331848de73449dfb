// The kit tests' form: a main-window-like layout with every standard
// control kind and a chart, and handlers that record their sender and run
// what the test gives them.
#pragma once

#include <functional>
#include <utility>

#include <QString>

#include "kit/Controls.h"
#include "kit/Form.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"

// Ties its pointers and click handlers to the names a layout resource uses. LayoutResource gives
// the path and Bind the table of names, so LoadFormLayout must run before a test touches any
// component pointer, all of which start null. Clicks that a test wants to steer go through Run,
// which the test feeds by filling the matching std::function member.
class TTestForm : public TForm {
  Q_OBJECT
 public:
  explicit TTestForm(QString resource = QStringLiteral(":/layouts/TestForm.json")) : resource_(std::move(resource)) {}

  TLabel* Label1 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TChart* Chart1 = nullptr;
  TAreaSeries* Series1 = nullptr;
  TFastLineSeries* Series2 = nullptr;
  TEdit* Edit1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TPanel* Panel1 = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;

  // What the click handlers do after recording their sender.
  std::function<void()> onBitBtn1, onBitBtn3, onBitBtn5, onButton1;
  // Written only by Run, so a click on BitBtn2 or BitBtn4 leaves the previous sender here.
  QObject* lastSender = nullptr;
  int hideClicks = 0;

  void BitBtn1Click(QObject* Sender) { Run(Sender, onBitBtn1); }
  void BitBtn2Click(QObject*) { ++hideClicks; }
  void BitBtn3Click(QObject* Sender) { Run(Sender, onBitBtn3); }
  void BitBtn4Click(QObject*) { Panel1->hide(); }
  void BitBtn5Click(QObject* Sender) { Run(Sender, onBitBtn5); }
  void Button1Click(QObject* Sender) { Run(Sender, onButton1); }

 protected:
  QString LayoutResource() const override { return resource_; }
  // Each string must equal a name in the layout. A new member needs a line here as well as its
  // declaration, or it stays null.
  void Bind(FormBinding& binding) override {
    binding.Field(QStringLiteral("Label1"), Label1);
    binding.Field(QStringLiteral("BitBtn1"), BitBtn1);
    binding.Field(QStringLiteral("Chart1"), Chart1);
    binding.Field(QStringLiteral("Series1"), Series1);
    binding.Field(QStringLiteral("Series2"), Series2);
    binding.Field(QStringLiteral("Edit1"), Edit1);
    binding.Field(QStringLiteral("BitBtn2"), BitBtn2);
    binding.Field(QStringLiteral("Panel1"), Panel1);
    binding.Field(QStringLiteral("StringGrid1"), StringGrid1);
    binding.Field(QStringLiteral("Button1"), Button1);
    binding.Field(QStringLiteral("Button2"), Button2);
    binding.Handler(QStringLiteral("BitBtn1Click"), &TTestForm::BitBtn1Click);
    binding.Handler(QStringLiteral("BitBtn2Click"), &TTestForm::BitBtn2Click);
    binding.Handler(QStringLiteral("BitBtn3Click"), &TTestForm::BitBtn3Click);
    binding.Handler(QStringLiteral("BitBtn4Click"), &TTestForm::BitBtn4Click);
    binding.Handler(QStringLiteral("BitBtn5Click"), &TTestForm::BitBtn5Click);
    binding.Handler(QStringLiteral("Button1Click"), &TTestForm::Button1Click);
  }

 private:
  void Run(QObject* sender, const std::function<void()>& action) {
    // Recorded before the action runs, so the action itself can already read lastSender.
    lastSender = sender;
    // Calling an empty std::function throws, so handlers the test left unset are skipped.
    if (action) action();
  }

  QString resource_;
};
