// The first paint of a window, as the start-up programs time it, and the exit
// rule that they share.
#pragma once

#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Runs `then` once the first paint pass that reaches the watched window is
// over. The paint may go to the window itself or only to its children: a
// form whose client area is covered by its scroller gets no paint of its own.
// So the whole application is watched, until the first paint of any widget
// in the window; the moment comes from a zero timer, which runs once that
// pass (the window's other widgets, the flush to the screen) is over.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(const QWidget* window, std::function<void()> then) : window_(window), then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<const QWidget*>(watched)->window() == window_) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, then_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QWidget* window_;
  std::function<void()> then_;
};

// Prints the moment (CLOCK_MONOTONIC, nanoseconds) on standard output and
// ends the process at once, with no teardown, so that the launcher times
// what came before and nothing after it.
[[noreturn]] inline void ReportTheMomentAndExit() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  constexpr long long NanosPerSecond = 1'000'000'000;
  std::printf("%lld\n", static_cast<long long>(now.tv_sec) * NanosPerSecond + now.tv_nsec);
  std::fflush(stdout);
  _exit(0);
}

// The start-up programs' exit rule: report and end at the first paint.
class FirstPaintExit : public FirstPaintWatch {
 public:
  explicit FirstPaintExit(const QWidget* window) : FirstPaintWatch(window, &ReportTheMomentAndExit) {}
};
