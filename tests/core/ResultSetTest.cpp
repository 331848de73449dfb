// PlaceResultSet: a folder of results changes as a whole. A child process is
// killed before each step of a placement in turn, and the folder must hold
// the old set or the new one (at once where the folder holds only results,
// after the next run where it holds a file of the user's too); placements
// at once into one folder must not mix; a name that cannot be replaced
// fails the set before anything changes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/ResultSet.h"
#include "tests/core/ScratchDirectory.h"

namespace {

using ResultSetTest = ScratchDirectoryTest;
namespace fs = std::filesystem;

const std::vector<std::string> SetNames = {"summary.json", "tables.csv", "chart.png", "chart.svg"};

// A set of the run `tag`: its files hold the tag and their name.
struct Set {
  std::vector<std::string> contents;
  std::vector<Unit2::NewFile> files;

  Set(char tag, std::vector<std::string> names) {
    for (const std::string& name : names) contents.push_back(std::string(1, tag) + ":" + name);
    for (std::size_t i = 0; i < names.size(); ++i) files.push_back({names[i], contents[i]});
  }
};

// The results in `folder`: name to content, leaving out `others`.
std::map<std::string, std::string> Results(const fs::path& folder) {
  std::map<std::string, std::string> results;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (std::find(SetNames.begin(), SetNames.end(), name) != SetNames.end() && entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      results[name] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
  }
  return results;
}

std::map<std::string, std::string> Expected(const Set& set) {
  std::map<std::string, std::string> expected;
  for (const Unit2::NewFile& file : set.files) expected[file.Name] = std::string(file.Bytes);
  return expected;
}

// Every name in `folder`, hidden ones included.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void Place(const std::string& folder, const Set& set, const Unit2::BeforeEachStep& hook = {}) {
  Unit2::PlaceResultSet(folder, set.files, {SetNames}, hook);
}

// Places `set` in a child killed before its step `kill` (counted from 1);
// true when the child finished before reaching it.
bool PlaceKilledAt(const std::string& folder, const Set& set, int kill) {
  const pid_t child = ::fork();
  if (child == 0) {
    int steps = 0;
    try {
      Place(folder, set, [&] {
        if (++steps == kill) ::raise(SIGKILL);
      });
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
  return WIFEXITED(status);
}

struct KillCase {
  const char* name;
  bool userFile;  // a file of the user's in the folder: the set moves inside it
};

const KillCase KillCases[] = {{"a folder of results only", false}, {"a folder with a file of the user's", true}};

TEST_F(ResultSetTest, AKillBeforeAnyStepLeavesTheOldSetOrTheNew) {
  const Set old('A', SetNames);
  const Set fresh('B', {"summary.json", "tables.csv", "chart.png"});  // chart.svg goes with the old set
  for (const KillCase& c : KillCases) {
    SCOPED_TRACE(c.name);
    int steps = 0;
    for (int kill = 1;; ++kill) {
      SCOPED_TRACE(kill);
      fs::remove_all("out");
      fs::create_directory("out");
      if (c.userFile) WriteFile("out/mine.txt", "mine");
      Place("out", old);
      const bool finished = PlaceKilledAt("out", fresh, kill);
      const auto results = Results("out");
      if (c.userFile) {
        // Until the next run, the move inside may show part of each.
        if (results != Expected(old) && results != Expected(fresh)) {
          EXPECT_TRUE(fs::exists("out/.descstat-commit"));
        }
      } else {
        EXPECT_TRUE(results == Expected(old) || results == Expected(fresh));
      }
      Unit2::RecoverResultSet("out", {SetNames});
      const auto recovered = Results("out");
      EXPECT_TRUE(recovered == Expected(old) || recovered == Expected(fresh));
      std::vector<std::string> names = Names("out");
      std::vector<std::string> expected;
      for (const auto& [name, content] : recovered) expected.push_back(name);
      if (c.userFile) expected.push_back("mine.txt");
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(names, expected);  // no temporary file after the next run
      EXPECT_EQ(Names("."), std::vector<std::string>{"out"});
      if (c.userFile) {
        EXPECT_EQ(ReadFile("out/mine.txt"), "mine");
      }
      if (finished) {
        EXPECT_EQ(recovered, Expected(fresh));
        break;
      }
      ++steps;
    }
    EXPECT_GT(steps, 5);
  }
}

// Twelve processes place one of two sets into one folder at once, each
// several times: every run succeeds, and the folder ends with one whole set.
TEST_F(ResultSetTest, PlacementsAtOnceIntoOneFolderDoNotMix) {
  const Set a('A', SetNames);
  const Set b('B', SetNames);
  constexpr int Processes = 12;
  constexpr int Runs = 5;
  for (const bool userFile : {false, true}) {
    SCOPED_TRACE(userFile);
    fs::remove_all("out");
    fs::create_directory("out");
    if (userFile) WriteFile("out/mine.txt", "mine");
    std::vector<pid_t> children;
    for (int i = 0; i < Processes; ++i) {
      const pid_t child = ::fork();
      if (child == 0) {
        try {
          for (int run = 0; run < Runs; ++run) Place("out", i % 2 == 0 ? a : b);
        } catch (...) {
          ::_exit(1);
        }
        ::_exit(0);
      }
      children.push_back(child);
    }
    for (const pid_t child : children) {
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const auto results = Results("out");
    EXPECT_TRUE(results == Expected(a) || results == Expected(b));
    EXPECT_EQ(Names("out").size(), SetNames.size() + (userFile ? 1 : 0));
    EXPECT_EQ(Names("."), std::vector<std::string>{"out"});
  }
}

mode_t ModeOf(const char* path) {
  struct stat status {};
  EXPECT_EQ(::stat(path, &status), 0) << path;
  return status.st_mode & 07777;
}

// A folder under a result's name: the run fails naming it, and the old set
// stays whole, with no temporary file; a replaced file keeps its bits, and
// the folder its own.
TEST_F(ResultSetTest, EveryNameIsCheckedBeforeTheFirstReplacement) {
  const Set old('A', SetNames);
  const Set fresh('B', SetNames);
  Place("out/inner", old);
  fs::remove("out/inner/chart.svg");
  fs::create_directory("out/inner/chart.svg");
  try {
    Place("out/inner", fresh);
    ADD_FAILURE() << "no error";
  } catch (const Unit2::FileStepError& error) {
    EXPECT_STREQ(error.what(), "Cannot replace out/inner/chart.svg: Is a directory");
  }
  auto expected = Expected(old);
  expected.erase("chart.svg");
  EXPECT_EQ(Results("out/inner"), expected);
  EXPECT_EQ(Names("out/inner").size(), SetNames.size());

  fs::remove("out/inner/chart.svg");
  ASSERT_EQ(::chmod("out/inner/tables.csv", 0604), 0);
  ASSERT_EQ(::chmod("out/inner", 0750), 0);
  Place("out/inner", fresh);
  EXPECT_EQ(Results("out/inner"), Expected(fresh));
  EXPECT_EQ(ModeOf("out/inner/tables.csv"), 0604u);
  EXPECT_EQ(ModeOf("out/inner"), 0750u);
}

// Where the folder cannot be made, the system's reason says why.
TEST_F(ResultSetTest, AFolderThatCannotBeMadeSaysWhy) {
  WriteFile("file", "");
  fs::create_symlink("missing", "dangling");
  fs::create_symlink("loop", "loop");
  const struct {
    std::string folder;
    std::string message;
  } cases[] = {
      {"file/out", "Cannot create the folder file: Not a directory"},
      {"dangling/out", "Cannot create the folder dangling: a symbolic link to nothing"},
      {"loop/out", "Cannot create the folder loop: Too many levels of symbolic links"},
      {std::string(300, 'n'), "Cannot create the folder " + std::string(300, 'n') + ": File name too long"},
  };
  for (const auto& c : cases) {
    try {
      Place(c.folder, Set('A', SetNames));
      ADD_FAILURE() << c.folder;
    } catch (const Unit2::FileStepError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
