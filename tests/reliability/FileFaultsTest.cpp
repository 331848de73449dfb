// Every file step of ReadSample and SortSample failing for real: the open,
// a read, the creation, a write and the close. Each check runs in a child
// process, since what brings the fault about (a dropped privilege, a lowered
// limit, a system call filter, a mount) must not reach the test process.
// Each checks the message, what the routine leaves behind, and that no
// descriptor stays open.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/Confinement.h"
#include "tests/reliability/Descriptors.h"
#include "core/EInOutError.h"
#include "tests/core/ErrorOf.h"
#include "tests/reliability/FailingClose.h"
#include "core/SampleFileNames.h"
#include "tests/core/SampleText.h"
#include "tests/core/ScratchDirectory.h"
#include "core/Unit2.h"

namespace {

using SampleText::GridOf;

// The state before the failing routine, so that what it overwrote shows.
constexpr std::int32_t EarlierHead1 = 1111;
constexpr std::int32_t EarlierHead2 = 2222;
constexpr std::int32_t EarlierRaw = 7777;
constexpr std::int32_t EarlierSorted = 333;
const std::string EarlierRez = "earlier\r\n";

// Where the file size limit cuts "dann.rez": inside its first line.
constexpr rlim_t RezSizeLimit = 100;

constexpr const char* ReadOnlyFolder = "read-only";

// "dann.rez" for a sorted sample: each value and a blank, ten to a line.
std::string RezText(const std::vector<std::int32_t>& sorted) {
  std::string text;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    text += std::to_string(sorted[i]) + " ";
    if (i % Unit2::GridColumns == Unit2::GridColumns - 1) text += "\r\n";
  }
  return text;
}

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
  void ExpectError(const std::optional<EInOutError>& error, std::int32_t code, const std::string& message) {
    if (!error) return Expect(false, "no error, expected \"" + message + "\"");
    Expect(error->ErrorCode == code && error->what() == message,
           "error " + std::to_string(error->ErrorCode) + " \"" + error->what() + "\", expected " +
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
// a pipe the first time it meets the type. Meeting the error type before the
// fault keeps that pipe from using up the last descriptor, or from closing
// the number whose close is to fail.
void MeetTheErrorType() { (void)ErrorOf([] { throw EInOutError::FromErrno(EIO); }); }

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
    {"Socket",
     [] {
       std::filesystem::remove(Unit2::SampleFileName);
       return BindSocketAt(Unit2::SampleFileName);
     },
     6, "I/O error 6"},
    // Opened, then the read fails: the open descriptor must be closed.
    {"Directory",
     [] {
       std::filesystem::remove(Unit2::SampleFileName);
       std::filesystem::create_directory(Unit2::SampleFileName);
       return std::string();
     },
     5, "File access denied"},
    // The process's own memory at address 0, which is never mapped: the
    // kernel fails the read with EIO.
    {"ReadError",
     [] {
       std::filesystem::remove(Unit2::SampleFileName);
       std::filesystem::create_symlink("/proc/self/mem", Unit2::SampleFileName);
       return std::string();
     },
     5, "I/O error 5"},
    {"CloseFails", [] { return FailCloseOf(LowestFreeDescriptor()); }, 5, "I/O error 5",
     true},
};

// SortSample's faults. RawGrid holds the sample when `prepare` runs.
enum class RezLeft { Earlier, Directory, Fifo, CutShort, Complete };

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
    {"ReadOnlyFileSystem",
     [] {
       std::filesystem::create_directory(ReadOnlyFolder);
       return MountReadOnly(std::filesystem::absolute(ReadOnlyFolder).string(), [] {
         std::ofstream(Unit2::SortedFileName, std::ios::binary) << EarlierRez;
       });
     },
     5, "File access denied", RezLeft::Earlier},
    // A FIFO that nobody reads: the open fails at once rather than waiting
    // for a reader.
    {"RezIsAFifoWithNoReader",
     [] {
       if (::mkfifo(Unit2::SortedFileName, 0644) != 0) return std::string(SkipMark) + "cannot make a FIFO";
       return std::string();
     },
     6, "I/O error 6", RezLeft::Fifo},
    // A short write, then EFBIG: without SIGXFSZ ignored the signal would end
    // the process instead.
    {"FileSizeLimit",
     [] {
       std::signal(SIGXFSZ, SIG_IGN);
       return LowerSoftLimit(RLIMIT_FSIZE, RezSizeLimit);
     },
     27, "I/O error 27", RezLeft::CutShort},
    {"CloseFails", [] { return FailCloseOf(LowestFreeDescriptor()); }, 5, "I/O error 5", RezLeft::Complete, true},
};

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
      case RezLeft::CutShort:
        problems.Expect(rez == RezText(sorted).substr(0, RezSizeLimit), "dann.rez is not cut at the limit: \"" + rez + "\"");
        break;
      case RezLeft::Complete:
        problems.Expect(rez == RezText(sorted), "dann.rez is not complete: \"" + rez + "\"");
        break;
    }
    return problems.Text();
  });
}

// A FIFO that nobody writes to reads as an empty file, a sample of zeros,
// instead of holding the program in open() until a writer comes. The alarm
// ends the child should it wait all the same.
TEST_F(FileFaultTest, FifoWithNoWriterReadsAsAnEmptyFile) {
  constexpr unsigned HangSeconds = 10;
  std::filesystem::remove(Unit2::SampleFileName);
  ASSERT_EQ(::mkfifo(Unit2::SampleFileName, 0644), 0) << std::strerror(errno);
  ExpectInChild([&] {
    ::alarm(HangSeconds);
    const int descriptors = OpenDescriptorCount();
    const auto error = ErrorOf([&] { Unit2::ReadSample(state); });
    Problems problems;
    problems.Expect(!error, error ? std::string("error: ") + error->what() : "");
    problems.Expect(OpenDescriptorCount() == descriptors, "a descriptor was left open");
    problems.Expect(state.HeadValue1 == 0 && state.HeadValue2 == 0, "head values not 0");
    problems.Expect(state.RawGrid == Unit2::Grid{}, "RawGrid not all 0");
    return problems.Text();
  });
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
