// ReplaceFiles: the permission bits a replaced and a new file get, and a set
// that fails part way keeping every old file.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/ReplaceFiles.h"
#include "tests/core/ScratchDirectory.h"

namespace {

using ReplaceFilesTest = ScratchDirectoryTest;

mode_t ModeOf(const char* name) {
  struct stat status {};
  EXPECT_EQ(::lstat(name, &status), 0) << name;
  return status.st_mode & 07777;
}

// The umask in force while an object lives, for this process only.
class Umask {
 public:
  explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
  ~Umask() { ::umask(previous_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t previous_;
};

struct ModeCase {
  mode_t umask;
  mode_t existing;  // the old file's bits
  mode_t expectedNew;
};

// A new file: read and write for everyone less the umask; a replaced one
// keeps its own bits, whatever the umask.
const ModeCase ModeCases[] = {
    {022, 0640, 0644},
    {077, 0664, 0600},
    {002, 0600, 0664},
};

TEST_F(ReplaceFilesTest, NewFilesFollowTheUmaskAndReplacedOnesKeepTheirBits) {
  for (const ModeCase& c : ModeCases) {
    SCOPED_TRACE(c.umask);
    WriteFile("old.txt", "old");
    ASSERT_EQ(::chmod("old.txt", c.existing), 0);
    std::filesystem::remove("new.txt");
    const Umask mask(c.umask);
    const Unit2::NewFile files[] = {{"old.txt", "replaced"}, {"new.txt", "made"}};
    Unit2::ReplaceFiles("", files);
    EXPECT_EQ(ModeOf("old.txt"), c.existing);
    EXPECT_EQ(ModeOf("new.txt"), c.expectedNew);
    EXPECT_EQ(ReadFile("old.txt"), "replaced");
    EXPECT_EQ(ReadFile("new.txt"), "made");
  }
}

std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A folder under the second name: refused before anything is written, the
// first file keeps its old bytes, no temporary file stays, and the error
// names the path and gives the system's reason.
TEST_F(ReplaceFilesTest, AnUnreplaceableNameFailsTheSetBeforeAnyFileMoves) {
  std::filesystem::create_directory("out");
  WriteFile("out/a.txt", "old a");
  std::filesystem::create_directory("out/b.txt");
  const Unit2::NewFile files[] = {{"a.txt", "new a"}, {"b.txt", "new b"}};
  try {
    Unit2::ReplaceFiles("out", files);
    ADD_FAILURE() << "no error";
  } catch (const Unit2::FileStepError& error) {
    EXPECT_EQ(error.ErrorNumber, EISDIR);
    EXPECT_EQ(error.Path, "out/b.txt");
    EXPECT_STREQ(error.what(), "Cannot replace out/b.txt: Is a directory");
  }
  EXPECT_EQ(ReadFile("out/a.txt"), "old a");
  EXPECT_EQ(Entries("out"), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// A link under a name is replaced; the file it names keeps its bytes.
TEST_F(ReplaceFilesTest, ALinkIsReplacedNotWrittenThrough) {
  WriteFile("target", "keep");
  std::filesystem::create_symlink("target", "link");
  ASSERT_EQ(::link("target", "hard"), 0);
  const Unit2::NewFile files[] = {{"link", "new"}, {"hard", "new too"}};
  Unit2::ReplaceFiles("", files);
  EXPECT_EQ(ReadFile("target"), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink("link"));
  EXPECT_EQ(ReadFile("link"), "new");
  EXPECT_EQ(ReadFile("hard"), "new too");
}

// The temporary names' suffixes: letters and digits only, and another at
// each attempt at a name, so that a name someone else took first is not
// tried again.
TEST_F(ReplaceFilesTest, EachAttemptAtANameGetsAnotherSuffix) {
  constexpr int Attempts = 1000;
  std::set<std::string> seen;
  for (int attempt = 1; attempt <= Attempts; ++attempt) {
    const std::string suffix = Unit2::FileSteps::RandomSuffix(attempt);
    ASSERT_EQ(suffix.size(), Unit2::FileSteps::RandomSuffixLength);
    EXPECT_TRUE(std::all_of(suffix.begin(), suffix.end(), [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    })) << suffix;
    seen.insert(suffix);
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(Attempts));
}

// A file with no bytes has no write to flush it: it is made all the same,
// and replaces an old one.
TEST_F(ReplaceFilesTest, AnEmptyFileIsWrittenToo) {
  WriteFile("old.txt", "old");
  const Unit2::NewFile files[] = {{"old.txt", ""}, {"new.txt", ""}};
  Unit2::ReplaceFiles("", files);
  EXPECT_EQ(ReadFile("old.txt"), "");
  EXPECT_EQ(ReadFile("new.txt"), "");
  EXPECT_EQ(Entries("."), (std::vector<std::string>{"new.txt", "old.txt"}));
}

}  // namespace
