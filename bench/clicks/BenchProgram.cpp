/*
 * Runs the program's windows inside a benchmark process and times a button click through to a
 * rendered frame. Construction brings the windows to a known state; a timed click then runs the
 * button's handler, drains the event loop and grabs the command's window. Untimed clicks leave the
 * event loop to the caller.
 */
#include "bench/clicks/BenchProgram.h"

#include <chrono>
#include <stdexcept>

#include <QAbstractButton>
#include <QPixmap>

#include "core/Unit2.h"
#include "kit/Controls.h"
#include "kit/chart/Chart.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

char programName[] = "descstat";
// Static storage, since QApplication needs argc and argv to stay valid for its whole life.
char* programArgv[] = {programName, nullptr};
int programArgc = 1;

void ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace

BenchProgram::BenchProgram(Start start) : program_(programArgc, programArgv) {
  if (start == Start::Warm) {
    ShowEverythingOnce();
    return;
  }
  program_.Windows().Form1->Show();
  ProcessEvents();
  (void)program_.Windows().Form1->grab();
}

// The body runs before program_ is destroyed, so events still pending are delivered while its
// windows exist.
BenchProgram::~BenchProgram() { ProcessEvents(); }

void BenchProgram::ShowEverythingOnce() {
  const ProgramWindows& windows = program_.Windows();
  TForm1* Form1 = windows.Form1;
  TForm3* Form3 = windows.Form3;
  TForm4* Form4 = windows.Form4;
  Form1->Show();
  Form3->Show();
  Form4->Show();
  Form1->Chart1->show();
  Form1->Panel1->show();
  ProcessEvents();
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form3, Form4}) (void)window->grab();
  Form1->Panel1->hide();
  Form1->Chart1->hide();
  Form3->Hide();
  Form4->Hide();
  ProcessEvents();
  (void)Form1->grab();
}

double BenchProgram::ClickToPaintMillis(const Command& command) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point clicked = Clock::now();
  command.button(program_.Windows())->click();
  ProcessEvents();
  const QPixmap frame = command.window(program_.Windows())->grab();
  const Clock::time_point painted = Clock::now();
  // Checked after the second clock reading, so the test adds nothing to the figure.
  if (frame.isNull()) throw std::runtime_error(std::string("no frame after the ") + command.key + " command");
  return std::chrono::duration<double, std::milli>(painted - clicked).count();
}

void BenchProgram::Click(const Command& command) { command.button(program_.Windows())->click(); }
