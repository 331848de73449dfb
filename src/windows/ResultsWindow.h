// All results of the exercise as one text: a read-only box of plain
// sentences, one a line, that a screen reader reads line by line and a
// student copies into a report with its button. The main window's command
// "Все результаты текстом" fills and opens it.
#pragma once

#include <QString>
#include <QStringList>

#include "kit/Form.h"

class QObject;
class TButton;
class TMemo;

class TResultsForm : public TForm {
  Q_OBJECT
 public:
  TMemo* Memo1 = nullptr;
  TButton* Button1 = nullptr;  // copies the text

  // Shows `lines` and brings the window to the front, the caret on the
  // first line.
  void ShowLines(const QStringList& lines);
  // Puts `lines` in the box, the caret on the first line, and leaves the
  // window as it is.
  void SetLines(const QStringList& lines);

  void Button1Click(QObject* Sender);

 protected:
  QString LayoutResource() const override;
  void Bind(FormBinding& binding) override;
};
