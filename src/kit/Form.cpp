#include "kit/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QtGlobal>
#include <stdexcept>

TForm::TForm() : QWidget(nullptr) {}

TForm::~TForm() = default;

void TForm::Show() {
  if (isVisible()) return;  // neither moved nor raised
  show();
}

void TForm::Hide() { hide(); }

void TForm::RunHandler(const FormBinding::HandlerFn& handler, QObject* sender) {
  try {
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
  fittedMargins_ = QMargins();
  move(outer.topLeft());
  resize(outer.size());
  FitFrame();
}

void TForm::FitFrame() {
  if (!designed_.isValid()) return;
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  if (margins == fittedMargins_) return;
  // Refit only while the form still has the size fitted last, so that a
  // size the user chose is kept.
  const bool untouched = size() == designed_.size().shrunkBy(fittedMargins_);
  fittedMargins_ = margins;
  if (untouched) resize(designed_.size().shrunkBy(margins));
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
  hide();
}
