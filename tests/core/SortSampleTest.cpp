/*
 * Puts sets of a hundred values through SortSample and compares its two results, the ascending
 * SortedGrid and the text of "dann.rez", with expectations worked out independently. Most tests
 * fill RawGrid of the fixture's state, call SortSample, then read the grid, the file or the
 * directory entry. File names are relative, so everything happens in the current folder. The later
 * tests look at how the file is replaced: old content, links under its name and permission bits.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "tests/core/SampleText.h"
#include "tests/core/ScratchDirectory.h"

using namespace Unit2;

namespace {

using SampleText::GridOf;
using SampleText::InReadingOrder;
using Unit2::SortSample;

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

using SortSampleTest = ScratchDirectoryTest;

// Calls valueAt with n from 1, not 0, to SampleSize. The plain function pointer accepts only
// lambdas without captures.
std::vector<std::int32_t> Generated(std::int32_t (*valueAt)(std::int32_t n)) {
  std::vector<std::int32_t> values;
  for (std::int32_t n = 1; n <= Unit2::SampleSize; ++n) values.push_back(valueAt(n));
  return values;
}

TEST_F(SortSampleTest, SortsAllValuesAscending) {
  // Each set aims at one ordering risk. "smallest first" has -7 in place before values of 0 to 49,
  // "one 1000 and one 1500" puts its two largest among multiples of 9 up to 900, and "range ends"
  // mixes Min and Max, whose difference overflows 32 bits.
  const struct {
    const char* name;
    std::vector<std::int32_t> values;
  } cases[] = {
      {"descending", Generated([](std::int32_t n) { return 101 - n; })},
      {"smallest first", Generated([](std::int32_t n) { return n == 1 ? -7 : (n * 37) % 50; })},
      {"all equal", Generated([](std::int32_t) { return 4242; })},
      {"ties and negatives", Generated([](std::int32_t n) { return n % 7 - 3; })},
      {"mixed", SampleText::Values()},
      {"one 1000 and one 1500", Generated([](std::int32_t n) { return n == 40   ? 1500
                                                                      : n == 60 ? 1000
                                                                                : n * 9; })},
      {"all between 1200 and 3000", Generated([](std::int32_t n) { return 3000 - (n * 53) % 1801; })},
      {"range ends", Generated([](std::int32_t n) { return n % 3 == 0   ? Max
                                                           : n % 3 == 1 ? Min
                                                                        : 0; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.RawGrid = GridOf(c.values);
    SortSample(state);
    std::vector<std::int32_t> expected = c.values;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(InReadingOrder(state.SortedGrid), expected);
  }
}

TEST_F(SortSampleTest, WritesTenLinesOfValuesEachFollowedByABlank) {
  // Six of the hundred sevens are overwritten, leaving 94: seven end the first line, eighty fill
  // the middle eight and seven start the last.
  std::vector<std::int32_t> values(Unit2::SampleSize, 7);
  values[10] = Max;
  values[20] = 1500;
  values[30] = -5;
  values[40] = 1000;
  values[50] = Min;
  values[99] = 0;
  state.RawGrid = GridOf(values);
  SortSample(state);

  std::string expected = "-2147483648 -5 0 7 7 7 7 7 7 7 \r\n";
  for (int row = 2; row <= 9; ++row) expected += "7 7 7 7 7 7 7 7 7 7 \r\n";
  expected += "7 7 7 7 7 7 7 1000 1500 2147483647 \r\n";
  EXPECT_EQ(ReadFile(Unit2::SortedFileName), expected);
}

TEST_F(SortSampleTest, ZerosReplaceALongerOldFile) {
  WriteFile(Unit2::SortedFileName, std::string(5000, 'x'));
  // RawGrid is not set here, so the test relies on the fixture's state starting with zeros.
  SortSample(state);

  std::string expected;
  for (int row = 1; row <= Unit2::GridRows; ++row) expected += "0 0 0 0 0 0 0 0 0 0 \r\n";
  // Ten rows of ten "0 " pairs plus CR LF make 10 * 22 = 220 bytes, far below the 5000 of the old
  // file, so any leftover tail would show.
  ASSERT_EQ(expected.size(), 220U);
  EXPECT_EQ(ReadFile(Unit2::SortedFileName), expected);
}

// A sample typed as a person would: irregular lines, a blank line, tabs and
// trailing blanks, CR LF line ends.
TEST_F(SortSampleTest, TypedSampleGivesItsSortedFile) {
  WriteFile(Unit2::SampleFileName, Fixture("typed.txt"));
  // ReadSample has to come first: it supplies the grid that SortSample sorts.
  Unit2::ReadSample(state);
  SortSample(state);
  EXPECT_EQ(state.HeadValue1, 12);
  EXPECT_EQ(state.HeadValue2, 100);
  EXPECT_EQ(ReadFile(Unit2::SortedFileName), Fixture("typed.rez"));
}

// Whatever stood under the name "dann.rez" is replaced as a directory entry:
// a link's target is never written, whether a file, a device or nothing.
TEST_F(SortSampleTest, LinksNamedDannRezAreReplacedNotWrittenThrough) {
  const std::string profile = "export PATH\n";
  const struct {
    const char* name;
    const char* target;
    bool symbolic;
  } cases[] = {
      {"link to a file", "profile", true},
      {"link to a full device", "/dev/full", true},
      {"link to nothing", "missing", true},
      {"hard link", "profile", false},
  };
  WriteFile("profile", profile);
  state.RawGrid = GridOf(SampleText::Values());
  std::vector<std::int32_t> sorted = SampleText::Values();
  std::sort(sorted.begin(), sorted.end());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the entry left by the previous case, not its target; creating a link fails while the
    // name exists.
    std::filesystem::remove(Unit2::SortedFileName);
    if (c.symbolic)
      std::filesystem::create_symlink(c.target, Unit2::SortedFileName);
    else
      std::filesystem::create_hard_link(c.target, Unit2::SortedFileName);
    state.RawGrid = GridOf(SampleText::Values());
    SortSample(state);
    EXPECT_FALSE(std::filesystem::is_symlink(Unit2::SortedFileName));
    // Writing through the hard link would leave the count at 2, since "profile" shares the file.
    EXPECT_EQ(std::filesystem::hard_link_count(Unit2::SortedFileName), 1u);
    EXPECT_EQ(InReadingOrder(state.SortedGrid), sorted);
    EXPECT_EQ(ReadFile("profile"), profile);
    EXPECT_FALSE(std::filesystem::exists("missing"));
  }
  // The two entries are "profile" and "dann.rez".
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2) << "a new file was left behind";
}

// The new "dann.rez" takes the old one's permission bits; a first one gets
// read and write for everyone, less the umask.
TEST_F(SortSampleTest, RezKeepsItsPermissionBits) {
  const mode_t umaskBefore = ::umask(027);
  const auto modeOfRez = [] {
    struct stat status {};
    ::stat(Unit2::SortedFileName, &status);
    return status.st_mode & 0777;
  };
  SortSample(state);
  EXPECT_EQ(modeOfRez(), 0640u);
  // Under umask 027 a first file gets 0666 less 027, which is 0640. Three of these modes hold bits
  // that the umask would strip, 0604 becoming 0600 for instance, so they survive only if set
  // explicitly.
  for (const mode_t kept : {0600u, 0644u, 0666u, 0604u}) {
    ASSERT_EQ(::chmod(Unit2::SortedFileName, kept), 0);
    SortSample(state);
    EXPECT_EQ(modeOfRez(), kept);
  }
  ::umask(umaskBefore);
}

}  // namespace
