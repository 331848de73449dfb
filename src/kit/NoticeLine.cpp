#include "kit/NoticeLine.h"

#include <algorithm>

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/Controls.h"

namespace {

constexpr int Padding = 4;  // pixels between the frame and its text
constexpr int Spacing = 4;  // pixels between the paragraphs and the buttons
// Pixels a word laid out in the text may take beyond its own measured
// advance (rounding of the layout's width).
constexpr int WordWidthSlack = 2;

}  // namespace

// The notice's text. A word-wrapped label's size hints lay its whole text
// out several times over (at its ideal width, on one line, one word per
// line), and the notice's layout asks for them at every new text, though
// it places the label by its height for the notice's width. Of the hints
// only the smallest width matters there, and only when the text's widest
// word is wider than the width offered, which then is the width the text
// is laid out for. So where every word is clearly narrower, the hints are
// given without any layout, and the height for a width is laid out once
// per text, not once per asking.
class TNoticeLine::NoticeText : public QLabel {
 public:
  explicit NoticeText(QWidget* parent) : QLabel(parent) {}

  // The width the notice's layout offers the text.
  void SetOfferedWidth(int width) { offered_ = width; }
  void SetPlain(bool plain) {
    plain_ = plain;
    updateGeometry();
  }

  QSize sizeHint() const override { return WordsFit() ? QSize(0, 0) : QLabel::sizeHint(); }
  QSize minimumSizeHint() const override { return WordsFit() ? QSize(0, 0) : QLabel::minimumSizeHint(); }
  int heightForWidth(int width) const override {
    if (plain_) return QLabel::heightForWidth(width);
    if (width != heightWidth_ || text() != heightText_ || font() != heightFont_) {
      height_ = QLabel::heightForWidth(width);
      heightWidth_ = width;
      heightText_ = text();
      heightFont_ = font();
    }
    return height_;
  }

 private:
  bool WordsFit() const {
    if (plain_ || offered_ <= 0) return false;
    if (text() != wordsText_ || font() != wordsFont_ || offered_ != wordsOffered_) {
      // The layout breaks lines at spaces and maybe elsewhere inside a
      // word too: a word measured whole is at least as wide as any piece.
      const QFontMetrics metrics = fontMetrics();
      const QString words = text();
      int widest = 0;
      for (qsizetype start = 0; start < words.size();) {
        qsizetype end = start;
        while (end < words.size() && !words[end].isSpace()) ++end;
        if (end > start) widest = std::max(widest, metrics.horizontalAdvance(words.sliced(start, end - start)));
        start = end + 1;
      }
      wordsFit_ = widest + WordWidthSlack < offered_;
      wordsText_ = text();
      wordsFont_ = font();
      wordsOffered_ = offered_;
    }
    return wordsFit_;
  }

  int offered_ = 0;
  bool plain_ = false;
  mutable QString wordsText_, heightText_;
  mutable QFont wordsFont_, heightFont_;
  mutable int wordsOffered_ = -1;
  mutable bool wordsFit_ = false;
  mutable int heightWidth_ = -1;
  mutable int height_ = 0;
};

TNoticeLine::TNoticeLine(QWidget* parent)
    : QFrame(parent), label_(new NoticeText(this)), layout_(new QVBoxLayout(this)) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  // Filled and written in roles of their own, so that the buttons on it
  // keep the window's palette.
  setBackgroundRole(QPalette::ToolTipBase);
  label_->setForegroundRole(QPalette::ToolTipText);
  label_->setWordWrap(true);
  label_->setTextFormat(Qt::PlainText);
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout_->setContentsMargins(Padding, Padding, Padding, Padding);
  layout_->setSpacing(Spacing);
  layout_->addWidget(label_);
  parent->installEventFilter(this);
  hide();
}

void TNoticeLine::SetPlace(const QRect& designed, bool keepsToRightEdge) {
  designed_ = designed;
  keepsToRightEdge_ = keepsToRightEdge;
  const QWidget* parent = parentWidget();
  rightMargin_ = parent->width() - (designed.left() + designed.width());
  bottomMargin_ = parent->height() - (designed.top() + designed.height());
  if (isVisible()) Place();
}

void TNoticeLine::SetColors(const QColor& background, const QColor& text) {
  QPalette own = palette();
  own.setColor(QPalette::ToolTipBase, background);
  setPalette(own);
  QPalette label = label_->palette();
  label.setColor(QPalette::ToolTipText, text);
  label_->setPalette(label);
}

void TNoticeLine::AddAction(const QString& name, const QString& caption, std::function<void(QObject*)> run) {
  actions_.push_back({name, caption, std::move(run)});
}

void TNoticeLine::Say(const QStringList& texts, const QStringList& actions) {
  // Out of the layout at once, so that the new size leaves them out; deleted
  // later, since one of them may be running its click.
  for (QPushButton* button : buttons_) {
    layout_->removeWidget(button);
    button->hide();
    button->deleteLater();
  }
  buttons_.clear();
  const bool changed = texts != texts_;
  texts_ = texts;
  label_->setText(texts.join(QStringLiteral("\n\n")));
  for (const QString& name : actions) {
    const auto action =
        std::find_if(actions_.begin(), actions_.end(), [&name](const Action& a) { return a.Name == name; });
    if (action == actions_.end()) continue;  // the layout gives no such button
    auto* button = new TButton(this);        // Enter presses it, and it shows its focus mark
    button->setText(action->Caption);
    connect(button, &QPushButton::clicked, this, [run = action->Run, button] { run(button); });
    layout_->addWidget(button);
    buttons_.push_back(button);
  }
  if (texts.isEmpty()) {
    setAccessibleDescription(QString());
    hide();
    return;
  }
  Place();
  show();
  raise();
  // The text is the line's name too, so that a reader that lands on it reads
  // it whole; a new text is announced as an alert.
  setAccessibleDescription(Text());
  if (!changed) return;
  QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChanged);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

QStringList TNoticeLine::ActionCaptions() const {
  QStringList captions;
  for (const QPushButton* button : buttons_) captions << button->text();
  return captions;
}

bool TNoticeLine::Press(const QString& caption) {
  for (QPushButton* button : buttons_) {
    if (button->text() != caption) continue;
    button->click();
    return true;
  }
  return false;
}

bool TNoticeLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) Place();
  return QFrame::eventFilter(watched, event);
}

void TNoticeLine::SetPlainTextLayout(bool plain) { label_->SetPlain(plain); }

void TNoticeLine::Place() {
  const QWidget* parent = parentWidget();
  const int width = designed_.width();
  const QMargins frame = contentsMargins();
  label_->SetOfferedWidth(width - frame.left() - frame.right() - 2 * Padding);
  const int left = keepsToRightEdge_ ? parent->width() - rightMargin_ - width : designed_.left();
  const int room = keepsToRightEdge_ ? parent->height() - designed_.top() - bottomMargin_ : designed_.height();
  const int height = std::min(layout_->totalHeightForWidth(width), std::max(0, room));
  setGeometry(left, designed_.top(), width, height);
}
