// The standard controls. Each is the Qt widget that draws it, carrying its
// designer name as objectName.
#pragma once

#include <functional>
#include <utility>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

class TLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* parent);

  // Takes the size of its text in its font: the text's advance width and
  // the font's line height. (QLabel's own size hint adds the glyphs'
  // bearings, a pixel or two more than the width the layouts were
  // designed with.)
  void SizeToText();
};

// A single-line edit box; setText replaces its whole text.
class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent);

  // A box that shows a result: assistive technology announces it as a
  // read-only value, while the user may still type into it.
  void SetShowsResult(bool showsResult);
  bool ShowsResult() const { return showsResult_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool showsResult_ = false;
};

// What both kinds of button share: Enter and Return press a focused button
// as Space does, a button focused from the keyboard carries a dotted focus
// mark, and a
// focused button that is disabled hands focus on (a disabled control gets
// no keys, so focus left on it would trap the keyboard).
class TCustomButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TCustomButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
};

class TButton : public TCustomButton {
  Q_OBJECT
 public:
  explicit TButton(QWidget* parent);
};

// A bitmap button; without a picture it looks like a push button.
class TBitBtn : public TCustomButton {
  Q_OBJECT
 public:
  explicit TBitBtn(QWidget* parent);
};

// A raised panel that holds other controls; its caption is drawn in its
// middle, beneath the controls it holds.
class TPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // A panel hidden at start may have its contents made at its first show
  // rather than with it: a panel the user never opens costs the start
  // nothing. Until then it has no children, so neither the keyboard nor a
  // screen reader meets any; MakeContents makes them at once, for whoever
  // reads them before the first show. Without a maker both are no-ops.
  void SetContentsMaker(std::function<void()> maker) { contentsMaker_ = std::move(maker); }
  void MakeContents();
  bool ContentsMade() const { return !contentsMaker_; }
  // Showing the panel makes its contents first, so that they show with it.
  void setVisible(bool visible) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  std::function<void()> contentsMaker_;  // empty once made, or when there is none
};
