// A notice beside a form's controls: a few lines of text that say what the
// last action found, and buttons for what the user may do about it. It is
// hidden, and takes no room, while there is nothing to say; it keeps to the
// right edge of its parent whatever the parent's width. Assistive technology
// reads it as an alert whose name is the whole text, and hears each new text.
#pragma once

#include <functional>
#include <vector>

#include <QFrame>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QVBoxLayout;

class TNoticeLine : public QFrame {
  Q_OBJECT
 public:
  // `top` and `width` place it in its parent: from `top` down, `width`
  // pixels wide, `margin` pixels from the parent's right edge.
  TNoticeLine(QWidget* parent, int top, int width, int margin);

  struct Action {
    QString Caption;
    std::function<void()> Run;
  };
  // Shows `texts`, one paragraph each, with a button for each action; an
  // empty list hides the line.
  void Say(const QStringList& texts, std::vector<Action> actions = {});
  void Clear() { Say({}); }

  QStringList Texts() const { return texts_; }
  QString Text() const { return texts_.join(QLatin1Char('\n')); }
  QStringList ActionCaptions() const;
  // Presses the action button captioned `caption`; false when there is none.
  bool Press(const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  int top_;
  int width_;
  int margin_;
  QLabel* label_;
  QVBoxLayout* layout_;
  std::vector<QPushButton*> buttons_;
  QStringList texts_;
};
