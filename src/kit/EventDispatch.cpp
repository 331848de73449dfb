#include "EventDispatch.h"

#include "Application.h"

#include <QCursor>
#include <QGuiApplication>
#include <QtGlobal>
#include <stdexcept>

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

void Report(const std::exception& error) {
  try {
    if (Application != nullptr) {
      Application->ShowException(error);
      return;
    }
  } catch (...) {
    // Showing the box failed (out of memory, say): fall through to the log.
  }
  qCritical("%s", error.what());
}

}  // namespace

void DispatchEvent(const std::function<void(QObject*)>& handler, QObject* sender) {
  try {
    const BusyCursor busy;
    handler(sender);
  } catch (const std::exception& error) {
    Report(error);
  } catch (...) {
    Report(std::runtime_error("Unknown exception"));
  }
}
