/*
 * Provokes failures of the sample files on the real file system and checks the error code, the
 * message and what is left untouched. The errno mapping is tested first as a plain table; the
 * other tests create the obstacle in a scratch directory, run the call through ErrorOf and examine
 * the error it yields. The permission test does its work in a forked child, which sends its
 * findings back through a pipe.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/EInOutError.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "tests/core/ErrorOf.h"
#include "tests/core/SampleText.h"
#include "tests/core/ScratchDirectory.h"

using namespace Unit2;

namespace {

using SampleText::GridOf;

// The fatal assertion leaves only this helper, not the calling test, and keeps the lines below
// from dereferencing an empty optional.
void ExpectError(const std::optional<EInOutError>& error, std::int32_t code, const char* message) {
  ASSERT_TRUE(error.has_value()) << "no error, expected " << message;
  EXPECT_EQ(error->ErrorCode, code);
  EXPECT_STREQ(error->what(), message);
}

TEST(EInOutErrorFromErrno, MapsTheSystemsNumbersOntoTheProgramsOwn) {
  // A number without a mapping of its own keeps its value and gets the general message, as 28
  // does. EIO therefore shares code 5 with the access errors, and only the message tells them
  // apart.
  const struct {
    int osError;
    std::int32_t code;
    const char* message;
  } cases[] = {
      {ENOENT, 2, "File not found"},         {ENOTDIR, 3, "Invalid filename"},
      {ENAMETOOLONG, 3, "Invalid filename"}, {ELOOP, 3, "Invalid filename"},
      {EMFILE, 4, "Too many open files"},    {ENFILE, 4, "Too many open files"},
      {EACCES, 5, "File access denied"},     {EPERM, 5, "File access denied"},
      {EROFS, 5, "File access denied"},      {EISDIR, 5, "File access denied"},
      {ENOSPC, 28, "I/O error 28"},          {EIO, 5, "I/O error 5"},  // the system's 5 is not "access denied"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.osError);
    ExpectError(EInOutError::FromErrno(c.osError), c.code, c.message);
  }
}

class SampleFileFailureTest : public ScratchDirectoryTest {
 protected:
  // The base call must come first: it creates the scratch folder and enters it, and Directory()
  // has no folder to return before that.
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    sample_ = SampleText::Values();
    sorted_ = sample_;
    std::sort(sorted_.begin(), sorted_.end());
  }

  std::vector<std::int32_t> sample_;
  std::vector<std::int32_t> sorted_;
};

TEST_F(SampleFileFailureTest, MissingSampleFileLeavesTheSortedSampleAlone) {
  const Unit2::Grid earlier = GridOf(sorted_);
  state.SortedGrid = earlier;
  WriteFile(Unit2::SortedFileName, "earlier\r\n");

  // A command stops at the failed read: SortSample does not run.
  ExpectError(ErrorOf([&] { Unit2::ReadSample(state); }), 2, "File not found");
  EXPECT_EQ(state.SortedGrid, earlier);
  EXPECT_EQ(ReadFile(Unit2::SortedFileName), "earlier\r\n");
}

TEST_F(SampleFileFailureTest, SampleFileThatCannotBeReadAsAFile) {
  std::filesystem::create_directory(Unit2::SampleFileName);
  ExpectError(ErrorOf([&] { Unit2::ReadSample(state); }), 5, "File access denied");

  // The directory has to go first, since a link cannot be created under a name that exists.
  std::filesystem::remove(Unit2::SampleFileName);
  std::filesystem::create_symlink(Unit2::SampleFileName, Unit2::SampleFileName);  // a loop
  ExpectError(ErrorOf([&] { Unit2::ReadSample(state); }), 3, "Invalid filename");
}

// Root ignores permission bits, so the check runs in a child process that
// first becomes the unprivileged user "nobody". The child reports what went
// wrong through a pipe; an empty report is a pass.
TEST_F(SampleFileFailureTest, ReadOnlySortedFileIsDeniedAndKeepsItsContent) {
  constexpr uid_t Nobody = 65534;
  constexpr gid_t NoGroup = 65534;
  const std::string old = "old content\r\n";
  WriteFile(Unit2::SortedFileName, old);
  ASSERT_EQ(::chmod(Unit2::SortedFileName, 0444), 0);
  ASSERT_EQ(::chmod(Directory().c_str(), 0755), 0);  // nobody must be able to enter it
  // The sample is put straight into memory, so the child needs no readable sample file.
  state.RawGrid = GridOf(sample_);
  const Unit2::Grid expected = GridOf(sorted_);

  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(report[0]);
    std::string problems;
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups. When the tests do not run as root, all three calls are skipped.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)) {
      problems = std::string("cannot become nobody: ") + std::strerror(errno);
    } else if (::geteuid() == 0) {
      problems = "still root";
    } else {
      const auto error = ErrorOf([&] { Unit2::SortSample(state); });
      if (!error) {
        problems = "SortSample succeeded";
      } else if (error->ErrorCode != 5 || std::string(error->what()) != "File access denied") {
        problems = "wrong error: " + std::string(error->what());
      }
      // The sort must be complete in memory even though writing the file failed.
      if (state.SortedGrid != expected) problems += "; SortedGrid not sorted";
    }
    // An empty report writes 0 bytes, which equals its size and gives status 0. The child then
    // leaves through _exit, so it never returns into the test runner it inherited.
    const ssize_t written = ::write(report[1], problems.data(), problems.size());
    ::_exit(written == static_cast<ssize_t>(problems.size()) ? 0 : 1);
  }

  ::close(report[1]);
  std::string problems;
  char chunk[256];
  // The read ends only when every write end of the pipe is closed, which is why the parent closes
  // its own copy first. Draining the pipe before waitpid keeps a child with a long report from
  // blocking.
  for (ssize_t count; (count = ::read(report[0], chunk, sizeof chunk)) > 0;)
    problems.append(chunk, static_cast<std::size_t>(count));
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  EXPECT_EQ(problems, "");
  // Checks that the refused write did not truncate the file either.
  EXPECT_EQ(ReadFile(Unit2::SortedFileName), old);
}

}  // namespace
