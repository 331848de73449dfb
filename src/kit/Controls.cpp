#include "kit/Controls.h"

#include <cmath>

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include "kit/FocusMark.h"

namespace {

constexpr int ButtonFocusMarkInset = 4;  // pixels between the button's edge and its focus mark

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SizeToText() {
  const QFontMetricsF metrics(font());
  resize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))), static_cast<int>(std::ceil(metrics.height())));
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::SetShowsResult(bool showsResult) {
  if (showsResult_ == showsResult) return;
  showsResult_ = showsResult;
  QAccessible::State changed;
  changed.readOnly = true;
  changed.editable = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

// Tab into a box selects its whole text; in a result box that selection
// reaches a screen reader ahead of the focus, and the reader says the
// result twice. A result box takes focus with its caret at the end.
void TEdit::focusInEvent(QFocusEvent* event) {
  const bool tab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (!showsResult_ || !tab) {
    QLineEdit::focusInEvent(event);
    return;
  }
  QFocusEvent plain(event->type(), Qt::OtherFocusReason);
  QLineEdit::focusInEvent(&plain);
}

TCustomButton::TCustomButton(QWidget* parent) : QPushButton(parent) {}

void TCustomButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TCustomButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  // Marked once the keyboard has moved focus in this window, not after a
  // mere click.
  if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  QPainter painter(this);
  PaintFocusMark(painter, rect(), palette().color(QPalette::ButtonText), ButtonFocusMarkInset);
}

void TCustomButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && !isEnabled() && hasFocus()) focusNextChild();
}

TButton::TButton(QWidget* parent) : TCustomButton(parent) {}

TBitBtn::TBitBtn(QWidget* parent) : TCustomButton(parent) {}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  // A panel is opaque: it hides whatever earlier control lies beneath it.
  setAutoFillBackground(true);
}

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TPanel::MakeContents() {
  if (!contentsMaker_) return;
  // Taken out before it runs: a show from inside the maker makes nothing twice.
  const std::function<void()> maker = std::move(contentsMaker_);
  contentsMaker_ = nullptr;
  maker();
}

void TPanel::setVisible(bool visible) {
  if (visible) MakeContents();
  QFrame::setVisible(visible);
}

void TPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
