#include "kit/Form.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QtGlobal>

// The scrolled widget: tells its form when it changes size.
class FormClient : public QWidget {
 public:
  FormClient(TForm& form) : QWidget(nullptr), form_(form) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    form_.GrowControls();
  }

 private:
  TForm& form_;
};

namespace {

// Stretches the coordinate v of a control over the span [low, high] that
// the growing controls take, when the span gains `extra` pixels: places
// before the span keep their coordinate, places after it move by `extra`.
int Stretch(int v, int low, int high, int extra) {
  if (v <= low || high <= low) return v;
  if (v >= high) return v + extra;
  return low + static_cast<int>(std::lround(double(v - low) * (high - low + extra) / (high - low)));
}

}  // namespace

TForm::TForm() : QWidget(nullptr), scroller_(new QScrollArea(this)), client_(new FormClient(*this)) {
  // The form's colour and font show through the scroller and the client.
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(true);
  scroller_->viewport()->setAutoFillBackground(false);
  client_->setAutoFillBackground(false);
  scroller_->setWidget(client_);
}

TForm::~TForm() = default;

void TForm::Show() {
  if (isVisible()) return;  // neither moved nor raised
  show();
}

void TForm::Hide() { hide(); }

namespace {

// The busy cursor for as long as this lives. It is set before the handler
// starts, as the handler gives the event loop no chance to set it later,
// and it is gone before an error box appears.
class BusyCursor {
 public:
  BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

void TForm::RunHandler(const FormBinding::HandlerFn& handler, QObject* sender, Cursor cursor) {
  try {
    std::optional<BusyCursor> busy;
    if (cursor == Cursor::Busy) busy.emplace();
    handler(sender);
  } catch (const std::exception& error) {
    Report(error);
  } catch (...) {
    Report(std::runtime_error("Unknown exception"));
  }
}

void TForm::Report(const std::exception& error) const {
  try {
    if (errorHandler_) {
      errorHandler_(error);
      return;
    }
  } catch (...) {
    // Showing the error failed (out of memory, say): fall through to the log.
  }
  qCritical("%s", error.what());
}

void TForm::SetDesignedGeometry(const QRect& outer) {
  designed_ = outer;
  fittedMargins_.reset();
  move(outer.topLeft());
  resize(outer.size());
  fittedSize_ = outer.size();
  // A hidden form gets its resize events only when shown; its controls
  // take their designed places at once.
  scroller_->setGeometry(QRect(QPoint(), outer.size()));
  client_->setMinimumSize(outer.size());
  client_->resize(outer.size());
  FitFrame();
}

void TForm::AddGrowingControl(QWidget* control) {
  growing_.emplace_back(control, control->geometry());
  GrowControls();
}

void TForm::GrowControls() {
  if (growing_.empty()) return;
  const QSize designed = client_->minimumSize();
  const int extraWidth = std::max(0, client_->width() - designed.width());
  const int extraHeight = std::max(0, client_->height() - designed.height());
  QRect span = growing_.front().second;
  for (const auto& [control, rect] : growing_) span |= rect;
  for (const auto& [control, rect] : growing_) {
    const int left = Stretch(rect.left(), span.left(), span.right() + 1, extraWidth);
    const int right = Stretch(rect.right() + 1, span.left(), span.right() + 1, extraWidth);
    const int top = Stretch(rect.top(), span.top(), span.bottom() + 1, extraHeight);
    const int bottom = Stretch(rect.bottom() + 1, span.top(), span.bottom() + 1, extraHeight);
    control->setGeometry(left, top, right - left, bottom - top);
  }
}

// Fits the client area to the frame's margins once they are known, and the
// whole window to the free area of its screen.
void TForm::FitFrame() {
  if (!designed_.isValid()) return;
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  if (fittedMargins_ == margins) return;
  // Refit only while the form still has the size fitted last, so that a
  // size the user chose is kept.
  const bool untouched = size() == fittedSize_;
  fittedMargins_ = margins;
  const QSize designedClient = designed_.size().shrunkBy(margins);
  client_->setMinimumSize(designedClient);
  QRect outer = designed_;
  if (const QScreen* at = screen()) {
    const QRect free = at->availableGeometry();
    outer.setWidth(std::min(outer.width(), free.width()));
    outer.setHeight(std::min(outer.height(), free.height()));
    outer.moveLeft(std::clamp(outer.left(), free.left(), free.left() + free.width() - outer.width()));
    outer.moveTop(std::clamp(outer.top(), free.top(), free.top() + free.height() - outer.height()));
  }
  const QSize fittedClient = outer.size().shrunkBy(margins);
  setMinimumSize(fittedClient.boundedTo(designedClient));
  if (!untouched) return;
  fittedSize_ = fittedClient;
  resize(fittedClient);
  if (outer.topLeft() != designed_.topLeft()) move(outer.topLeft());
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scroller_->setGeometry(rect());
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitFrame();
}

void TForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitFrame();  // window managers report the frame with the first move
}

void TForm::closeEvent(QCloseEvent* event) {
  if (endsProgram_) {
    // Closing the main form ends the program, whatever else is shown.
    // exit(), not quit(): quit() first asks every window to close, and the
    // other forms refuse (they only hide), which would cancel the quit.
    event->accept();
    QCoreApplication::exit(0);
    return;
  }
  event->ignore();  // any other form is only hidden
  const bool active = isActiveWindow();
  hide();
  if (active && returnsFocusTo_ != nullptr && returnsFocusTo_->isVisible()) returnsFocusTo_->activateWindow();
}

void TForm::keyPressEvent(QKeyEvent* event) {
  if (escapeCloses_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
