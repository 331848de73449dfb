// A notice beside a form's controls: a few lines of text that say what the
// last action found, and buttons for what the user may do about it. It is
// hidden, and takes no room, while there is nothing to say. Its place, its
// colours and its buttons come from the form's layout; it can keep to the
// right edge of its parent whatever the parent's width. Assistive technology
// reads it as an alert whose name is the whole text, and hears each new text.
#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QFrame>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QVBoxLayout;

class TNoticeLine : public QFrame {
  Q_OBJECT
 public:
  explicit TNoticeLine(QWidget* parent);

  // Its room in the parent as designed: from `designed`'s left and top,
  // its width wide, and at most its height high (a shorter text takes
  // less). Keeping to the right edge, it keeps its designed distance from
  // the parent's right and bottom edges when the parent changes size.
  void SetPlace(const QRect& designed, bool keepsToRightEdge);
  // The frame's fill and the text's colour.
  void SetColors(const QColor& background, const QColor& text);

  // A button the notice may show, known by `name`; `run` gets the button.
  void AddAction(const QString& name, const QString& caption, std::function<void(QObject* sender)> run);

  // Shows `texts`, one paragraph each, with the buttons of the actions
  // named in `actions`, in that order; an empty list hides the line.
  void Say(const QStringList& texts, const QStringList& actions = {});
  void Clear() { Say({}); }

  QStringList Texts() const { return texts_; }
  QString Text() const { return texts_.join(QLatin1Char('\n')); }
  QStringList ActionCaptions() const;
  // Presses the action button captioned `caption`; false when there is none.
  bool Press(const QString& caption);
  // Lays the text out as a plain label does, asking for its full size
  // hints: the layout the quicker one must match pixel for pixel (tests).
  void SetPlainTextLayout(bool plain);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Action {
    QString Name;
    QString Caption;
    std::function<void(QObject*)> Run;
  };

  class NoticeText;
  void Place();

  QRect designed_;
  int rightMargin_ = 0;   // from the parent's right edge, when keeping to it
  int bottomMargin_ = 0;  // below its most height, likewise
  bool keepsToRightEdge_ = false;
  NoticeText* label_;
  QVBoxLayout* layout_;
  std::vector<Action> actions_;
  std::vector<QPushButton*> buttons_;
  QStringList texts_;
};
