// The whole program on a real X display, made to meet "Too many open files"
// with every descriptor in use. It presses the chart button with the
// descriptor limit at the lowest free descriptor, reads the error box and
// presses its OK button, then frees the descriptors and presses the button
// again. Each line it prints is one finding, for the test that started it:
//   box: <the first press's error box text, or "none">
//   again: <the second press's error box text, or "none">
//   range: <Edit1 after the second press>
// Under X11 the box needs a descriptor of its own; without one the program
// would wait inside it, and the test would stop this process.
//
// Built with the undefined behaviour sanitizer, the probe first presses the
// button once with no "dann.txt" and answers that box: the sanitizer needs
// a descriptor of its own the first time it checks a type, and would report
// the types of the error path as invalid if it met them first with none
// left.
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "kit/Controls.h"
#include "tests/core/faults/Confinement.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

namespace {

constexpr int PollMilliseconds = 10;

// Presses the button; an error box it opens is read once it is on the
// screen, then answered with OK.
QString PressAndAnswer(QAbstractButton* button) {
  QString seen = "none";
  QTimer watcher;
  watcher.setInterval(PollMilliseconds);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) return;
    watcher.stop();
    seen = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  watcher.start();
  button->click();
  watcher.stop();
  return seen;
}

void Report(const char* what, const QString& text) {
  std::printf("%s: %s\n", what, text.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Program program(argc, argv);
  TForm1* Form1 = program.Windows().Form1;
  Form1->Show();
  if (!QTest::qWaitForWindowExposed(Form1)) {
    Report("box", "the main window never appeared");
    return 1;
  }

#ifdef DESCSTAT_PROBE_MEETS_THE_ERROR_PATH_FIRST
  std::filesystem::rename("dann.txt", "dann.txt.aside");
  PressAndAnswer(Form1->BitBtn1);
  std::filesystem::rename("dann.txt.aside", "dann.txt");
#endif

  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  const rlim_t usual = limit.rlim_cur;
  if (const std::string lowered = LowerSoftLimit(RLIMIT_NOFILE, LowestFreeDescriptor()); !lowered.empty()) {
    Report("box", QString::fromStdString(lowered));
    return 1;
  }
  Report("box", PressAndAnswer(Form1->BitBtn1));
  LowerSoftLimit(RLIMIT_NOFILE, usual);

  Report("again", PressAndAnswer(Form1->BitBtn1));
  Report("range", Form1->Edit1->text());
  return 0;
}
