// The standard controls. Each is the Qt widget that draws it, carrying its
// designer name as objectName.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* parent);
};

// A single-line edit box; setText replaces its whole text.
class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent);
};

class TButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TButton(QWidget* parent);
};

// A bitmap button; without a picture it looks like a push button.
class TBitBtn : public QPushButton {
  Q_OBJECT
 public:
  explicit TBitBtn(QWidget* parent);
};

class TPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent);
};
