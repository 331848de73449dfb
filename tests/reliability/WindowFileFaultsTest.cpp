// File faults met through the window commands: the error box shows the
// message, the command's window keeps what it showed, and no descriptor
// stays open. These faults need no child process, so the whole program
// runs as it does for a user; they fail alike for root and for others.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/core/faults/ChildProcess.h"
#include "tests/core/faults/Confinement.h"
#include "tests/core/faults/Descriptors.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

namespace {

struct WindowFault {
  const char* name;
  void (*arrange)(const std::filesystem::path& folder);
  QAbstractButton* (*button)(const ProgramWindows&);
  const char* box;
  std::function<void(const ProgramWindows&, const std::filesystem::path& folder)> expectUnchanged;
};

void SampleIsADirectory(const std::filesystem::path& folder) {
  std::filesystem::remove(folder / "dann.txt");
  std::filesystem::create_directory(folder / "dann.txt");
}

// The process's own memory at address 0, never mapped: reading it fails
// with EIO after the open succeeded.
void SampleReadFails(const std::filesystem::path& folder) {
  std::filesystem::remove(folder / "dann.txt");
  std::filesystem::create_symlink("/proc/self/mem", folder / "dann.txt");
}

// A link to a device that never ends: reading it would never finish.
void SampleIsALinkToDevZero(const std::filesystem::path& folder) {
  std::filesystem::remove(folder / "dann.txt");
  std::filesystem::create_symlink("/dev/zero", folder / "dann.txt");
}

void RezIsADirectory(const std::filesystem::path& folder) { std::filesystem::create_directory(folder / "dann.rez"); }

const WindowFault WindowFaults[] = {
    {"ChartCommandReadError", SampleReadFails,
     [](const ProgramWindows& w) -> QAbstractButton* { return w.Form1->BitBtn1; }, "I/O error 5.",
     [](const ProgramWindows& w, const std::filesystem::path&) {
       EXPECT_FALSE(w.Form1->Chart1->isVisible());
       EXPECT_FALSE(w.Form1->BitBtn2->isEnabled());
       EXPECT_EQ(w.Form1->Edit1->text(), "Edit1");
       EXPECT_EQ(w.Form1->Series1->Count(), 0);
     }},
    {"TablesCommandSampleIsADirectory", SampleIsADirectory,
     [](const ProgramWindows& w) -> QAbstractButton* { return w.Form1->BitBtn3; }, "File access denied.",
     [](const ProgramWindows& w, const std::filesystem::path&) {
       EXPECT_TRUE(w.Form1->Panel1->isVisible());
       EXPECT_EQ(w.Form1->StringGrid1->Cell(1, 0), "");
       EXPECT_EQ(w.Form1->StringGrid3->Cell(0, 1), "");
     }},
    {"TablesCommandRezIsADirectory", RezIsADirectory,
     [](const ProgramWindows& w) -> QAbstractButton* { return w.Form1->BitBtn3; }, "File access denied.",
     [](const ProgramWindows& w, const std::filesystem::path& folder) {
       EXPECT_TRUE(w.Form1->Panel1->isVisible());
       EXPECT_EQ(w.Form1->StringGrid2->Cell(1, 1), "");
       EXPECT_TRUE(std::filesystem::is_directory(folder / "dann.rez"));
     }},
    {"ChartCommandSampleIsALinkToDevZero", SampleIsALinkToDevZero,
     [](const ProgramWindows& w) -> QAbstractButton* { return w.Form1->BitBtn1; }, "File access denied.",
     [](const ProgramWindows& w, const std::filesystem::path&) {
       EXPECT_FALSE(w.Form1->Chart1->isVisible());
       EXPECT_EQ(w.Form1->Edit1->text(), "Edit1");
     }},
};

void PrintTo(const WindowFault& fault, std::ostream* out) { *out << fault.name; }

class WindowFileFault : public ProgramFixture, public testing::WithParamInterface<WindowFault> {};

TEST_P(WindowFileFault, ShowsTheErrorBoxAndChangesNothingElse) {
  const WindowFault& fault = GetParam();
  WriteSample(Range(1, 100));
  fault.arrange(Folder());
  const int descriptors = OpenDescriptorCount();
  const std::optional<ErrorBoxSeen> box = Click(fault.button(program_->Windows()));
  ASSERT_TRUE(box.has_value()) << "no error box";
  EXPECT_EQ(box->Text, fault.box);
  EXPECT_EQ(OpenDescriptorCount(), descriptors) << "a descriptor was left open";
  fault.expectUnchanged(program_->Windows(), Folder());
}

std::string NameOf(const testing::TestParamInfo<WindowFault>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(, WindowFileFault, testing::ValuesIn(WindowFaults), NameOf);

const std::string EarlierRez = "earlier\r\n";

// The folder becomes a small file system of its own, filled up: the test
// process enters a mount namespace of its own for it, which only root may.
TEST_F(WindowFileFault, DiskFullKeepsTheEarlierRez) {
  const std::string folder = Folder().string();
  // Filling the file system enters it; the test process goes back after.
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::string mounted = MountFull(folder, [this] {
    WriteSample(Range(1, 100));
    WriteFile("dann.rez", EarlierRez);
  });
  if (mounted.starts_with(SkipMark)) GTEST_SKIP() << mounted.substr(SkipMark.size());
  ASSERT_EQ(mounted, "");

  const int descriptors = OpenDescriptorCount();
  const std::optional<ErrorBoxSeen> box = Click(Form1->Button1);
  ASSERT_TRUE(box.has_value()) << "no error box";
  EXPECT_EQ(box->Text, "I/O error 28.");
  EXPECT_EQ(OpenDescriptorCount(), descriptors) << "a descriptor was left open";
  EXPECT_TRUE(Form4->isVisible());
  EXPECT_EQ(Form4->Edit1->text(), "");
  EXPECT_EQ(RezBytes(), EarlierRez);
  for (const auto& entry : std::filesystem::directory_iterator(Folder()))
    EXPECT_TRUE(entry.path().filename() == "dann.txt" || entry.path().filename() == "dann.rez" ||
                entry.path().filename() == "filler")
        << entry.path() << " was left behind";

  std::filesystem::current_path(previous);
  ::umount2(folder.c_str(), MNT_DETACH);
}

// A folder that came with a link named "dann.rez": the link is replaced by
// the sorted sample, and the file it named keeps what it held.
TEST_F(WindowFileFault, LinkNamedDannRezIsReplacedNotWrittenThrough) {
  const std::string profile = "export PATH\n";
  WriteSample(Range(1, 100));
  WriteFile("profile", profile);
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    std::filesystem::remove(File("dann.rez"));
    if (symbolic)
      std::filesystem::create_symlink("profile", File("dann.rez"));
    else
      std::filesystem::create_hard_link(File("profile"), File("dann.rez"));

    ClickOk(Form1->BitBtn1);
    EXPECT_EQ(Form1->Edit1->text(), "99");
    EXPECT_FALSE(std::filesystem::is_symlink(File("dann.rez")));
    EXPECT_EQ(RezBytes(), RezFor(Range(1, 100)));
    EXPECT_EQ(std::filesystem::hard_link_count(File("profile")), 1u);
    std::ifstream in(File("profile"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), profile);
  }
}

}  // namespace
