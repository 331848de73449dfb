// The kit tests' form: a main-window-like layout with every standard
// control kind, and handlers that record what they were given.
#pragma once

#include "Controls.h"
#include "Form.h"
#include "StringGrid.h"

#include <QString>
#include <functional>
#include <utility>

class TTestForm : public TForm {
 public:
  explicit TTestForm(QString resource = QStringLiteral(":/layouts/TestForm.json"))
      : resource_(std::move(resource)) {}

  TLabel* Label1 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TEdit* Edit1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TPanel* Panel1 = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;

  // What BitBtn1Click does; it records its sender first.
  std::function<void()> onBitBtn1;
  QObject* lastSender = nullptr;
  int hideClicks = 0;

  void BitBtn1Click(QObject* Sender) {
    lastSender = Sender;
    if (onBitBtn1) onBitBtn1();
  }
  void BitBtn2Click(QObject*) { ++hideClicks; }
  void BitBtn4Click(QObject*) { Panel1->hide(); }

 protected:
  QString LayoutResource() const override { return resource_; }
  void Bind(FormBinding& binding) override {
    binding.Field(QStringLiteral("Label1"), Label1);
    binding.Field(QStringLiteral("BitBtn1"), BitBtn1);
    binding.Field(QStringLiteral("Edit1"), Edit1);
    binding.Field(QStringLiteral("BitBtn2"), BitBtn2);
    binding.Field(QStringLiteral("Panel1"), Panel1);
    binding.Field(QStringLiteral("StringGrid1"), StringGrid1);
    binding.Field(QStringLiteral("Button1"), Button1);
    binding.Field(QStringLiteral("Button2"), Button2);
    binding.Handler(QStringLiteral("BitBtn1Click"), &TTestForm::BitBtn1Click);
    binding.Handler(QStringLiteral("BitBtn2Click"), &TTestForm::BitBtn2Click);
    binding.Handler(QStringLiteral("BitBtn4Click"), &TTestForm::BitBtn4Click);
  }

 private:
  QString resource_;
};
