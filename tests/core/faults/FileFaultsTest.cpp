// Every file step of ReadSample and SortSample failing for real: the open,
// a read, the creation, a write and the close. Each check runs in a child
// process, since what brings the fault about (a dropped privilege, a lowered
// limit, a system call filter, a mount) must not reach the test process.
// Each checks the message, what the routine leaves behind, and that no
// descriptor stays open. A child that would wait for ever is stopped by an
// alarm, and the test fails.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/EInOutError.h"
#include "core/ReplaceFiles.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "tests/core/ErrorOf.h"
#include "tests/core/SampleText.h"
#include "tests/core/ScratchDirectory.h"
#include "tests/core/faults/ChildProcess.h"
#include "tests/core/faults/Confinement.h"
#include "tests/core/faults/Descriptors.h"
#include "tests/core/faults/FailingClose.h"

namespace {

using SampleText::GridOf;

// The state before the failing routine, so that what it overwrote shows.
constexpr std::int32_t EarlierHead1 = 1111;
constexpr std::int32_t EarlierHead2 = 2222;
constexpr std::int32_t EarlierRaw = 7777;
constexpr std::int32_t EarlierSorted = 333;
const std::string EarlierRez = "earlier\r\n";

// Where the file size limit stops the write of "dann.rez": inside its first
// line.
constexpr rlim_t RezSizeLimit = 100;

constexpr const char* ScratchFolder = "scratch";

// Far longer than any check takes; a routine that waits on a FIFO or reads
// a device for ever is stopped by it.
constexpr unsigned HangSeconds = 10;

std::vector<std::int32_t> Sorted(std::vector<std::int32_t> values) {
  std::sort(values.begin(), values.end());
  return values;
}

// What went wrong in the child, one clause each.
class Problems {
 public:
  void Expect(bool holds, const std::string& what) {
    if (holds) return;
    text_ += text_.empty() ? "" : "; ";
    text_ += what;
  }
  void ExpectError(const std::optional<Unit2::EInOutError>& error, std::int32_t code, const std::string& message) {
    if (!error) return Expect(false, "no error, expected \"" + message + "\"");
    Expect(error->ErrorCode == code && error->what() == message, "error " + std::to_string(error->ErrorCode) + " \"" +
                                                                     error->what() + "\", expected " +
                                                                     std::to_string(code) + " \"" + message + "\"");
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A unix socket bound under the name: opening it as a file fails with ENXIO.
std::string BindSocketAt(const char* name) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
  if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return std::string(SkipMark) + "cannot bind a unix socket";
  return "";  // the socket stays open for the child's short life
}

// The undefined behaviour sanitizer checks an object's dynamic type through
// a pipe the first time it meets the type. Meeting the error types before
// the fault (the file step's own, which the replacement of "dann.rez" turns
// into the program's) keeps that pipe from using up the last descriptor, or
// from closing the number whose close is to fail.
void MeetTheErrorType() {
  (void)ErrorOf([] { throw Unit2::EInOutError::FromErrno(EIO); });
  try {
    throw Unit2::FileStepError("write", Unit2::SortedFileName, EIO);
  } catch (const std::exception& error) {
    (void)error.what();
  }
}

// Replaces "dann.txt" by a FIFO. With `silentWriter` the child also holds
// its writing end open, as a writer that never sends anything.
std::string SampleIsAFifo(bool silentWriter) {
  std::filesystem::remove(Unit2::SampleFileName);
  if (::mkfifo(Unit2::SampleFileName, 0644) != 0) return std::string(SkipMark) + "cannot make a FIFO";
  if (silentWriter && ::open(Unit2::SampleFileName, O_RDWR | O_CLOEXEC) < 0)
    return std::string(SkipMark) + "cannot open the FIFO";
  return "";  // the writing end stays open for the child's short life
}

std::string SampleLinksTo(const char* target) {
  std::filesystem::remove(Unit2::SampleFileName);
  std::filesystem::create_symlink(target, Unit2::SampleFileName);
  return "";
}

// ReadSample's faults. The folder holds a valid "dann.txt" when `prepare`
// runs in the child, right before the routine.
struct ReadFault {
  const char* name;
  std::string (*prepare)();
  std::int32_t code;
  const char* message;
  bool closeAttempted = false;  // the close was tried once and not again
};

const ReadFault ReadFaults[] = {
    {"Unreadable",
     [] {
       ::chmod(Unit2::SampleFileName, 0200);
       ::chmod(".", 0755);  // the user "nobody" may enter the folder
       return DropRootPrivileges();
     },
     5, "File access denied"},
    {"NoDescriptorLeft", [] { return LowerSoftLimit(RLIMIT_NOFILE, LowestFreeDescriptor()); }, 4,
     "Too many open files"},
    // Only a regular file is read: whatever else opens is refused at once,
    // as a folder is. A device would be read for ever, a FIFO could block.
    {"Directory",
     [] {
       std::filesystem::remove(Unit2::SampleFileName);
       std::filesystem::create_directory(Unit2::SampleFileName);
       return std::string();
     },
     5, "File access denied"},
    {"Socket",
     [] {
       std::filesystem::remove(Unit2::SampleFileName);
       return BindSocketAt(Unit2::SampleFileName);
     },
     5, "File access denied"},
    {"LinkToDevZero", [] { return SampleLinksTo("/dev/zero"); }, 5, "File access denied"},
    {"FifoWithNoWriter", [] { return SampleIsAFifo(false); }, 5, "File access denied"},
    {"FifoWithSilentWriter", [] { return SampleIsAFifo(true); }, 5, "File access denied"},
    // The process's own memory at address 0, which is never mapped: the
    // kernel fails the read with EIO. It is a regular file to fstat.
    {"ReadError", [] { return SampleLinksTo("/proc/self/mem"); }, 5, "I/O error 5"},
    {"CloseFails", [] { return FailCloseOf(LowestFreeDescriptor()); }, 5, "I/O error 5", true},
};

void WriteEarlierRez() { std::ofstream(Unit2::SortedFileName, std::ios::binary) << EarlierRez; }

// "dann.rez" and "dann.txt" in a folder of its own that the user "nobody"
// may enter and read but not write.
std::string InReadOnlyFolder() {
  std::filesystem::create_directory(ScratchFolder);
  std::filesystem::copy_file(Unit2::SampleFileName, std::string(ScratchFolder) + "/" + Unit2::SampleFileName);
  if (::chdir(ScratchFolder) != 0) return std::string(SkipMark) + "cannot enter the folder";
  WriteEarlierRez();
  ::chmod(".", 0555);
  ::chmod("..", 0755);
  return DropRootPrivileges();
}

// SortSample's faults. RawGrid holds the sample when `prepare` runs. Every
// failure leaves an earlier "dann.rez" as it was (or what stood under the
// name), and no new file beside it.
enum class RezLeft { Earlier, Directory, Fifo };

struct SortFault {
  const char* name;
  std::string (*prepare)();
  std::int32_t code;
  const char* message;
  RezLeft rez;
  bool closeAttempted = false;
};

const SortFault SortFaults[] = {
    {"RezIsADirectory",
     [] {
       std::filesystem::create_directory(Unit2::SortedFileName);
       return std::string();
     },
     5, "File access denied", RezLeft::Directory},
    {"ReadOnlyRez",
     [] {
       WriteEarlierRez();
       ::chmod(Unit2::SortedFileName, 0444);
       ::chmod(".", 0755);
       return DropRootPrivileges();
     },
     5, "File access denied", RezLeft::Earlier},
    // The old file may be written, but no new file can be made beside it.
    {"ReadOnlyFolder", InReadOnlyFolder, 5, "File access denied", RezLeft::Earlier},
    {"ReadOnlyFileSystem",
     [] {
       std::filesystem::create_directory(ScratchFolder);
       return MountReadOnly(std::filesystem::absolute(ScratchFolder).string(), WriteEarlierRez);
     },
     5, "File access denied", RezLeft::Earlier},
    {"DiskFull",
     [] {
       std::filesystem::create_directory(ScratchFolder);
       return MountFull(std::filesystem::absolute(ScratchFolder).string(), WriteEarlierRez);
     },
     28, "I/O error 28", RezLeft::Earlier},
    // A FIFO is no file to replace, whether or not someone reads it.
    {"RezIsAFifo",
     [] {
       if (::mkfifo(Unit2::SortedFileName, 0644) != 0) return std::string(SkipMark) + "cannot make a FIFO";
       return std::string();
     },
     5, "File access denied", RezLeft::Fifo},
    // EFBIG part way: without SIGXFSZ ignored the signal would end the
    // process instead (KilledWhileWritingKeepsTheEarlierRez).
    {"FileSizeLimit",
     [] {
       WriteEarlierRez();
       std::signal(SIGXFSZ, SIG_IGN);
       return LowerSoftLimit(RLIMIT_FSIZE, RezSizeLimit);
     },
     27, "I/O error 27", RezLeft::Earlier},
    {"CloseFails",
     [] {
       WriteEarlierRez();
       return FailCloseOf(LowestFreeDescriptor());
     },
     5, "I/O error 5", RezLeft::Earlier, true},
};

// Names in the current folder beside "dann.txt", "dann.rez" and the filler
// of a full file system: a new file left behind shows here.
std::vector<std::string> StrayFiles() {
  std::vector<std::string> stray;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name != Unit2::SampleFileName && name != Unit2::SortedFileName && name != "filler" && name != ScratchFolder)
      stray.push_back(name);
  }
  return stray;
}

class FileFaultTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    WriteFile(Unit2::SampleFileName, SampleText::Join(SampleText::Values(), " "));
    state.HeadValue1 = EarlierHead1;
    state.HeadValue2 = EarlierHead2;
    state.RawGrid = GridOf(std::vector<std::int32_t>(Unit2::SampleSize, EarlierRaw));
    state.SortedGrid = GridOf(std::vector<std::int32_t>(Unit2::SampleSize, EarlierSorted));
    Unit2::BuildIntervals(state);
    earlier = state;
  }

  Unit2::SampleState earlier;

  // Runs `check` in a child; a check that could not be made skips the test.
  static void ExpectInChild(const std::function<std::string()>& check) {
    const std::string report = RunInChild(check);
    if (report.starts_with(SkipMark)) GTEST_SKIP() << report.substr(SkipMark.size());
    EXPECT_EQ(report, "");
  }
};

class ReadSampleFault : public FileFaultTest, public testing::WithParamInterface<ReadFault> {};
class SortSampleFault : public FileFaultTest, public testing::WithParamInterface<SortFault> {};

TEST_P(ReadSampleFault, ReportsItsErrorAndChangesNothingALaterCommandShows) {
  const ReadFault& fault = GetParam();
  ExpectInChild([&] {
    ::alarm(HangSeconds);
    MeetTheErrorType();
    if (std::string ready = fault.prepare(); !ready.empty()) return ready;
    const int descriptors = OpenDescriptorCount();
    const auto error = ErrorOf([&] { Unit2::ReadSample(state); });

    Problems problems;
    problems.ExpectError(error, fault.code, fault.message);
    problems.Expect(OpenDescriptorCount() == descriptors, "a descriptor was left open");
    if (fault.closeAttempted) problems.Expect(CloseAttempts() == 1, std::to_string(CloseAttempts()) + " closes");

    // What a later command shows comes from the sorted grid and the table,
    // which a failed read leaves as they were.
    problems.Expect(state.SortedGrid == earlier.SortedGrid, "SortedGrid changed");
    problems.Expect(state.IntervalTable.Counts == earlier.IntervalTable.Counts, "IntervalTable changed");
    return problems.Text();
  });
}

TEST_P(SortSampleFault, ReportsItsErrorAfterTheSortIsComplete) {
  const SortFault& fault = GetParam();
  const std::vector<std::int32_t> sorted = Sorted(SampleText::Values());
  state.RawGrid = GridOf(SampleText::Values());
  ExpectInChild([&] {
    MeetTheErrorType();
    if (std::string ready = fault.prepare(); !ready.empty()) return ready;
    const int descriptors = OpenDescriptorCount();
    const auto error = ErrorOf([&] { Unit2::SortSample(state); });

    Problems problems;
    problems.ExpectError(error, fault.code, fault.message);
    problems.Expect(OpenDescriptorCount() == descriptors, "a descriptor was left open");
    if (fault.closeAttempted) problems.Expect(CloseAttempts() == 1, std::to_string(CloseAttempts()) + " closes");
    problems.Expect(state.SortedGrid == GridOf(sorted), "SortedGrid not sorted");

    const bool isFile = std::filesystem::is_regular_file(Unit2::SortedFileName);
    const std::string rez = isFile ? ReadFile(Unit2::SortedFileName) : "";
    switch (fault.rez) {
      case RezLeft::Earlier:
        problems.Expect(rez == EarlierRez, "dann.rez lost its content: \"" + rez + "\"");
        break;
      case RezLeft::Directory:
        problems.Expect(std::filesystem::is_directory(Unit2::SortedFileName), "dann.rez is no longer a directory");
        break;
      case RezLeft::Fifo:
        problems.Expect(std::filesystem::is_fifo(Unit2::SortedFileName), "dann.rez is no longer a FIFO");
        break;
    }
    for (const std::string& name : StrayFiles()) problems.Expect(false, "left behind: " + name);
    return problems.Text();
  });
}

// Stopped by a signal in the middle of the write, as a program killed then
// is: the earlier "dann.rez" is still whole. Only the hidden new file may
// stay behind, since nothing runs after the signal to remove it.
TEST_F(FileFaultTest, KilledWhileWritingKeepsTheEarlierRez) {
  state.RawGrid = GridOf(SampleText::Values());
  WriteEarlierRez();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);  // the write past the limit ends the process
    if (LowerSoftLimit(RLIMIT_FSIZE, RezSizeLimit).empty()) (void)ErrorOf([&] { Unit2::SortSample(state); });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
  EXPECT_EQ(ReadFile(Unit2::SortedFileName), EarlierRez);
  for (const std::string& name : StrayFiles()) EXPECT_EQ(name.front(), '.') << name << " is not hidden";
}

void PrintTo(const ReadFault& fault, std::ostream* out) { *out << fault.name; }
void PrintTo(const SortFault& fault, std::ostream* out) { *out << fault.name; }

template <typename Fault>
std::string NameOf(const testing::TestParamInfo<Fault>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(, ReadSampleFault, testing::ValuesIn(ReadFaults), NameOf<ReadFault>);
INSTANTIATE_TEST_SUITE_P(, SortSampleFault, testing::ValuesIn(SortFaults), NameOf<SortFault>);

}  // namespace
