#include "kit/EventDispatch.h"

#include "kit/Application.h"

#include <QtGlobal>
#include <stdexcept>

namespace {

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
    handler(sender);
  } catch (const std::exception& error) {
    Report(error);
  } catch (...) {
    Report(std::runtime_error("Unknown exception"));
  }
}
