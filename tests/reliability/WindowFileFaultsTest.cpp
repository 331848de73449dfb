// File faults met through the window commands: the error box shows the
// message, the command's window keeps what it showed, and no descriptor
// stays open. These faults need no child process, so the whole program
// runs as it does for a user; they fail alike for root and for others.
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "kit/chart/Chart.h"
#include "kit/Controls.h"
#include "tests/reliability/Descriptors.h"
#include "tests/windows/ProgramFixture.h"
#include "kit/chart/Series.h"
#include "kit/StringGrid.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

namespace {

struct WindowFault {
  const char* name;
  void (*arrange)();
  QAbstractButton* (*button)(const ProgramWindows&);
  const char* box;
  std::function<void(const ProgramWindows&)> expectUnchanged;
};

void SampleIsADirectory() {
  std::filesystem::remove("dann.txt");
  std::filesystem::create_directory("dann.txt");
}

// The process's own memory at address 0, never mapped: reading it fails
// with EIO after the open succeeded.
void SampleReadFails() {
  std::filesystem::remove("dann.txt");
  std::filesystem::create_symlink("/proc/self/mem", "dann.txt");
}

void RezOnAFullDevice() { std::filesystem::create_symlink("/dev/full", "dann.rez"); }

void RezIsADirectory() { std::filesystem::create_directory("dann.rez"); }

const WindowFault WindowFaults[] = {
    {"ChartCommandReadError", SampleReadFails, [](const ProgramWindows& w) -> QAbstractButton* { return w.Form1->BitBtn1; }, "I/O error 5.",
     [](const ProgramWindows& w) {
       EXPECT_FALSE(w.Form1->Chart1->isVisible());
       EXPECT_FALSE(w.Form1->BitBtn2->isEnabled());
       EXPECT_EQ(w.Form1->Edit1->text(), "Edit1");
       EXPECT_EQ(w.Form1->Series1->Count(), 0);
     }},
    {"TablesCommandSampleIsADirectory", SampleIsADirectory, [](const ProgramWindows& w) -> QAbstractButton* { return w.Form1->BitBtn3; },
     "File access denied.",
     [](const ProgramWindows& w) {
       EXPECT_TRUE(w.Form1->Panel1->isVisible());
       EXPECT_EQ(w.Form1->StringGrid1->Cell(1, 0), "");
       EXPECT_EQ(w.Form1->StringGrid3->Cell(0, 1), "");
     }},
    {"TablesCommandRezIsADirectory", RezIsADirectory, [](const ProgramWindows& w) -> QAbstractButton* { return w.Form1->BitBtn3; },
     "File access denied.",
     [](const ProgramWindows& w) {
       EXPECT_TRUE(w.Form1->Panel1->isVisible());
       EXPECT_EQ(w.Form1->StringGrid2->Cell(1, 1), "");
       EXPECT_TRUE(std::filesystem::is_directory("dann.rez"));
     }},
    {"MomentsCommandFullDevice", RezOnAFullDevice, [](const ProgramWindows& w) -> QAbstractButton* { return w.Form1->Button1; },
     "I/O error 28.",
     [](const ProgramWindows& w) {
       EXPECT_TRUE(w.Form4->isVisible());
       EXPECT_EQ(w.Form4->Edit1->text(), "");
       EXPECT_EQ(w.Form4->Edit3->text(), "");
     }},
};

void PrintTo(const WindowFault& fault, std::ostream* out) { *out << fault.name; }

class WindowFileFault : public ProgramFixture, public testing::WithParamInterface<WindowFault> {};

TEST_P(WindowFileFault, ShowsTheErrorBoxAndChangesNothingElse) {
  const WindowFault& fault = GetParam();
  WriteSample(Range(1, 100));
  fault.arrange();
  const int descriptors = OpenDescriptorCount();
  const std::optional<ErrorBoxSeen> box = Click(fault.button(program_->Windows()));
  ASSERT_TRUE(box.has_value()) << "no error box";
  EXPECT_EQ(box->Text, fault.box);
  EXPECT_EQ(OpenDescriptorCount(), descriptors) << "a descriptor was left open";
  fault.expectUnchanged(program_->Windows());
}

std::string NameOf(const testing::TestParamInfo<WindowFault>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(, WindowFileFault, testing::ValuesIn(WindowFaults), NameOf);

}  // namespace
