#include "kit/NoticeLine.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/Controls.h"

namespace {

constexpr int Padding = 4;  // pixels between the frame and its text
constexpr int Spacing = 4;  // pixels between the paragraphs and the buttons

}  // namespace

TNoticeLine::TNoticeLine(QWidget* parent, int top, int width, int margin)
    : QFrame(parent),
      top_(top),
      width_(width),
      margin_(margin),
      label_(new QLabel(this)),
      layout_(new QVBoxLayout(this)) {
  setObjectName(QStringLiteral("NoticeLine"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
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

void TNoticeLine::Say(const QStringList& texts, std::vector<Action> actions) {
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
  for (Action& action : actions) {
    auto* button = new TButton(this);  // Enter presses it, and it shows its focus mark
    button->setText(action.Caption);
    connect(button, &QPushButton::clicked, this, [run = std::move(action.Run)] { run(); });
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

void TNoticeLine::Place() {
  const QWidget* parent = parentWidget();
  const int height = std::min(layout_->totalHeightForWidth(width_), std::max(0, parent->height() - top_ - margin_));
  setGeometry(parent->width() - margin_ - width_, top_, width_, height);
}
