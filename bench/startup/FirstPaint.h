// The exit rule that the two start-up programs share: once the watched
// window has painted for the first time, print the moment (CLOCK_MONOTONIC,
// nanoseconds) on standard output and end the process at once, with no
// teardown, so that the launcher times start-up and nothing after it.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

class FirstPaintExit : public QObject {
 public:
  explicit FirstPaintExit(QObject* window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window's own paint comes first in a repaint; its children and the
    // flush to the screen follow in the same pass, so the moment is taken
    // from a zero timer, which runs once that pass is over.
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, this, &FirstPaintExit::ReportAndExit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static void ReportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    constexpr long long NanosPerSecond = 1'000'000'000;
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * NanosPerSecond + now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
  }

  bool seen_ = false;
};
