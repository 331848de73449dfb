// The whole exercise in one process: the program starts as its entry point
// starts it, and once the main window has painted for the first time the six
// commands run in the order a user takes them (chart, tables, charts window,
// moments, hide tables, hide chart), each clicked and its window painted.
// Then it prints the moment (CLOCK_MONOTONIC, nanoseconds) and ends at once,
// as the start-up programs end at their first paint. It reads "dann.txt"
// from the current folder.
#include <QAbstractButton>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "Application.h"
#include "Controls.h"
#include "LayoutError.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"

namespace {

constexpr long long NanosPerSecond = 1'000'000'000;

void RunTheExercise() {
  const struct {
    QAbstractButton* button;
    QWidget* window;
  } steps[] = {
      {Form1->BitBtn1, Form1}, {Form1->BitBtn3, Form1}, {Form1->BitBtn5, Form3},
      {Form1->Button1, Form4}, {Form1->BitBtn4, Form1}, {Form1->BitBtn2, Form1},
  };
  for (const auto& step : steps) {
    step.button->click();
    QCoreApplication::processEvents();
    if (step.window->grab().isNull()) _exit(1);
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("%lld\n", static_cast<long long>(now.tv_sec) * NanosPerSecond + now.tv_nsec);
  std::fflush(stdout);
  _exit(0);
}

// Starts the exercise once the main window's first paint pass is over.
class AfterFirstPaint : public QObject {
 public:
  explicit AfterFirstPaint(QObject* window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, this, &RunTheExercise);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    TApplication app(argc, argv);
    app.CreateForm(Form1);
    const AfterFirstPaint start(Form1);
    app.CreateForm(Form3);
    app.CreateForm(Form4);
    return app.Run();
  } catch (const LayoutError& error) {
    std::fprintf(stderr, "descstat_exercise_probe: %s\n", error.what());
    return 1;
  }
}
