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
#include <memory>
#include <unistd.h>

#include "kit/Controls.h"
#include "kit/LayoutError.h"
#include "windows/Program.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

constexpr long long NanosPerSecond = 1'000'000'000;

void RunTheExercise(const ProgramWindows& windows) {
  TForm1* const form1 = windows.Form1;
  const struct {
    QAbstractButton* button;
    QWidget* window;
  } steps[] = {
      {form1->BitBtn1, form1}, {form1->BitBtn3, form1}, {form1->BitBtn5, windows.Form3},
      {form1->Button1, windows.Form4}, {form1->BitBtn4, form1}, {form1->BitBtn2, form1},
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
  // The windows are all there once the program is made, before any paint.
  void SetProgram(const Program& program) { program_ = &program; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, this, [this] { RunTheExercise(program_->Windows()); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const Program* program_ = nullptr;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    std::unique_ptr<AfterFirstPaint> start;
    Program program(argc, argv, [&start](TForm1& Form1) { start = std::make_unique<AfterFirstPaint>(&Form1); });
    start->SetProgram(program);
    return program.Run();
  } catch (const LayoutError& error) {
    std::fprintf(stderr, "descstat_exercise_probe: %s\n", error.what());
    return 1;
  }
}
