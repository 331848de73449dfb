#include "kit/Controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SizeToText() {
  const QFontMetricsF metrics(font());
  resize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))),
         static_cast<int>(std::ceil(metrics.height())));
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

TButton::TButton(QWidget* parent) : QPushButton(parent) {}

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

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

void TPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
  painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
