// A box of several lines of text that the program writes and the user reads:
// read-only, selectable and copyable, its lines read one by one by a screen
// reader. Tab leaves it, as it leaves every other control.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class TMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TMemo(QWidget* parent);

  // Replaces the whole text.
  void SetText(const QString& text) { setPlainText(text); }
  QString Text() const { return toPlainText(); }
};
