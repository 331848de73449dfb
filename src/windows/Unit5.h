// The checking window: the student types their own range, table values and
// moments, and "Проверить" marks each filled box right or wrong against the
// program's own texts, with the right text and the likely mistake where it
// is wrong. It reads the sample of the main window's folder afresh at each
// check and changes nothing the other windows show.
#pragma once

#include <array>
#include <cstddef>

#include <QString>

#include "core/AnswerCheck.h"
#include "core/SampleFolder.h"
#include "kit/Form.h"

class QKeyEvent;
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TMemo;

class TForm5 : public TForm {
  Q_OBJECT
 public:
  // `folder` is the main window's, which outlives this window.
  explicit TForm5(const Unit2::SampleFolder& folder);

  // Label[1] .. Label[36] and Edit[1] .. Edit[22] by their designer names;
  // element 0 is unused.
  std::array<TLabel*, 37> Label{};
  std::array<TEdit*, 1 + Unit2::AnswerFieldCount> Edit{};
  TCheckBox* CheckBox1 = nullptr;  // the teacher's fewer-decimals choice
  TButton* Button1 = nullptr;      // "Проверить"
  TMemo* Memo1 = nullptr;          // the verdicts in words

  // The box of the i-th answer field (AnswerFields() order) and the label
  // under or beside it that shows its verdict.
  TEdit* AnswerBox(std::size_t i) const { return Edit.at(i + 1); }
  TLabel* VerdictLabel(std::size_t i) const;

  // Shows the window and the intervals' headings of the current sample.
  void Open();
  // The check command: reads the sample, marks every box, writes the
  // verdicts, and moves focus to them so that a screen reader reads them.
  void Button1Click(QObject* Sender);
  // As at start-up, for the next student: hidden, no answer, no verdict and
  // no heading; the teacher's choice of decimals stays.
  void Reset();

 protected:
  QString LayoutResource() const override;
  void Bind(FormBinding& binding) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Unit2::AnswerKey ReadKey() const;
  void ShowHeadings(const Unit2::AnswerKey& key);
  QString FieldName(std::size_t i) const;

  const Unit2::SampleFolder& folder_;
  bool bound_ = false;  // the boxes' keys are connected once the layout is loaded
};
