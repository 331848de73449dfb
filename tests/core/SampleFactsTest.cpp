// The facts a notice rests on: what one read of "dann.txt" found (how many
// numbers, where a bad token stands and why), and what the sample state
// says about the tables and the charts.
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "core/EInOutError.h"
#include "core/SampleFacts.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "tests/core/SampleText.h"
#include "tests/core/ScratchDirectory.h"

using namespace Unit2;

namespace {

// The fixture declares its own `state`, which hides the base class's member of the same name, so
// the tests below fill and check this one.
class SampleFactsTest : public ScratchDirectoryTest {
 protected:
  SampleState state;

  // Takes the values by copy and sorts that copy, so callers may list them in any order. GridOf
  // reads with at(), so fewer than 100 values throw std::out_of_range. Only SortedGrid changes;
  // neither RawGrid nor a file is touched.
  void Sorted(std::vector<std::int32_t> values) {
    std::sort(values.begin(), values.end());
    state.SortedGrid = SampleText::GridOf(values);
  }
};

// The parentheses pick the constructor for `count` copies of `value`; braces would make a vector
// of two elements, the count and the value.
std::vector<std::int32_t> Repeated(std::int32_t value, int count) { return std::vector<std::int32_t>(count, value); }

std::vector<std::int32_t> Joined(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The count comes from the read itself: the same read that fills the grid.
TEST_F(SampleFactsTest, TheReadCountsTheNumbersItFound) {
  // The first two numbers are the head values, the rest fill the sample: five numbers leave 100 -
  // 3 = 97 zeros. An empty `zeros` means the sample is full. The fourth text holds 104 numbers (7,
  // 8, 41, -42 and a hundred values), but the read stops at 102, so the words after them raise no
  // error.
  const struct {
    std::string text;
    int found;
    std::optional<int> zeros;
  } cases[] = {
      {"", 0, 100},
      {"7 8", 2, 100},
      {"7 8 1 2 3", 5, 97},
      {"7 8\n" + SampleText::Join(SampleText::Values(), " ") + " words after", 102, std::nullopt},
      {"7 8 1 2\x1a 3 4", 4, 98},  // byte 26 ends the data
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    // All cases share one state; -1 makes sure the count checked below was set by this read and
    // not left from the case before.
    state.NumbersFound = -1;
    WriteFile(SampleFileName, c.text);
    ReadSample(state);
    EXPECT_EQ(state.NumbersFound, c.found);
    const auto facts = ShortFile(state);
    // Fatal on purpose: the checks below dereference `c.zeros`, which must hold a value whenever
    // `facts` does.
    ASSERT_EQ(facts.has_value(), c.zeros.has_value());
    if (facts) {
      EXPECT_EQ(facts->NumbersFound, c.found);
      EXPECT_EQ(facts->ZerosRead, *c.zeros);
    }
  }
}

TEST_F(SampleFactsTest, ABadTokenIsPlacedByLineAndNumberWithItsCause) {
  const struct {
    std::string text;
    int line, number;
    std::string token;
    TokenCause cause;
  } cases[] = {
      {"100 40\n300 310 320\n366,5 400\n", 3, 6, "366,5", TokenCause::DecimalComma},
      {"100 40\r\n\r\n-2.5\r\n", 3, 3, "-2.5", TokenCause::DecimalPoint},
      {"\xEF\xBB\xBF"
       "100 40 1 2",
       1, 1,
       "\xEF\xBB\xBF"
       "100",
       TokenCause::ByteOrderMark},
      {std::string("\xFF\xFE"
                   "1\0"
                   "0\0",
                   6),
       1, 1,
       "\xFF\xFE"
       "1",
       TokenCause::ByteOrderMark},
      {"100 40 1 2 3 12a", 1, 6, "12a", TokenCause::Unknown},
      {"100 40 1 2 3 2147483648", 1, 6, "2147483648", TokenCause::OutOfRange},
      {"100 40 1 2 3 -2147483649", 1, 6, "-2147483649", TokenCause::OutOfRange},
      {"100 40 1 2 3 $1FFFFFFFF", 1, 6, "$1FFFFFFFF", TokenCause::OutOfRange},
      {"100 40 1 2 3 0x123456789", 1, 6, "0x123456789", TokenCause::OutOfRange},
      {"100 40 1 2 3 +0x10", 1, 6, "+0x10", TokenCause::Unknown},
      {"100 40 1 2 3 0xg", 1, 6, "0xg", TokenCause::Unknown},
      {"100 40 1 2 3 1,", 1, 6, "1,", TokenCause::Unknown},
      {"100 40 1 2 3 1,2,3", 1, 6, "1,2,3", TokenCause::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    WriteFile(SampleFileName, c.text);
    try {
      ReadSample(state);
      // Does not leave the test, so a text that is wrongly accepted is reported and the remaining
      // cases still run.
      ADD_FAILURE() << "no error";
    } catch (const EInOutError& error) {
      EXPECT_STREQ(error.what(), "Invalid numeric input");
      ASSERT_TRUE(error.BadToken.has_value());
      EXPECT_EQ(error.BadToken->Line, c.line);
      EXPECT_EQ(error.BadToken->Number, c.number);
      EXPECT_EQ(error.BadToken->Token, c.token);
      const ReadFaultFacts facts = DescribeReadFault(error, SampleFolder());
      EXPECT_EQ(facts.Cause, c.cause);
      EXPECT_EQ(facts.Folder, std::filesystem::current_path().string());
    }
  }
}

TEST_F(SampleFactsTest, AMissingSampleNamesTheFolderAndAMisnamedFileBeside) {
  // An empty `beside` means that no similar name is reported. The cases that differ only in letter
  // case need a case-sensitive file system; elsewhere "Dann.txt" would open as the sample itself
  // and no error would come.
  const struct {
    std::vector<std::string> names;
    std::string beside;
  } cases[] = {
      {{}, ""},
      {{"dann.rez", "notes.txt"}, ""},
      {{"dann.txt.txt"}, "dann.txt.txt"},
      {{"Dann.txt"}, "Dann.txt"},
      {{"DANN.TXT"}, "DANN.TXT"},
      {{"dann"}, "dann"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.names));
    std::filesystem::create_directory("folder");
    for (const std::string& name : c.names) WriteFile(("folder/" + name).c_str(), "1 2");
    const SampleFolder folder("folder");
    try {
      ReadSample(state, folder);
      ADD_FAILURE() << "no error";
    } catch (const EInOutError& error) {
      const ReadFaultFacts facts = DescribeReadFault(error, folder);
      EXPECT_EQ(facts.ErrorCode, EInOutError::FileNotFound);
      EXPECT_EQ(facts.Folder, (std::filesystem::current_path() / "folder").string());
      EXPECT_EQ(facts.NameBeside, c.beside);
      EXPECT_FALSE(facts.Token.has_value());
    }
    // Each case must start from an empty folder, or a misnamed file left by one case would be
    // reported in the next.
    std::filesystem::remove_all("folder");
  }
}

TEST_F(SampleFactsTest, ValuesBeyondTheLastIntervalAreNamed) {
  // Six intervals of width 40 start at the smallest value: 283 + 6 * 40 = 523. The value 700 lies
  // past that bound, so the tables count 99 of the 100 values.
  Sorted(Joined(Repeated(283, 99), {700}));
  auto beyond = BeyondIntervals(state);
  ASSERT_TRUE(beyond.has_value());
  EXPECT_EQ(beyond->LastBound, 523);
  EXPECT_EQ(beyond->Values, std::vector<std::int32_t>{700});
  EXPECT_EQ(beyond->CountedInTables, 99);

  Sorted(Joined(Repeated(280, 99), {520}));  // 520 is the last interval's own bound
  EXPECT_FALSE(BeyondIntervals(state).has_value());

  // The largest 32-bit values: the bound is taken in 64 bits.
  Sorted(Joined(Repeated(2147483647, 99), {2147483600}));
  // 2147483600 + 240 = 2147483840 does not fit in 32 bits; wrapped to a negative bound, it would
  // put the whole sample beyond the last interval.
  EXPECT_FALSE(BeyondIntervals(state).has_value());
}

TEST_F(SampleFactsTest, PointsOffAFixedAxisAreFound) {
  const AxisRange distributionAxis{270, 530};
  Sorted(Joined(Joined(Repeated(250, 3), Repeated(400, 95)), {560, 600}));
  const auto off = ValuesOffAxis(state.SortedGrid, distributionAxis);
  ASSERT_TRUE(off.has_value());
  EXPECT_EQ(off->BelowCount, 3);
  EXPECT_EQ(off->Smallest, 250);
  EXPECT_EQ(off->AboveCount, 2);
  EXPECT_EQ(off->Largest, 600);
  // Values exactly on either end of the axis count as on it.
  Sorted(Joined(Repeated(270, 50), Repeated(530, 50)));
  EXPECT_FALSE(ValuesOffAxis(state.SortedGrid, distributionAxis).has_value());

  // An interval is off the axis when its left bound or its midpoint is. From 301 the sixth left
  // bound, 501, is on, but the midpoint 521 is past 520. From 336 the fifth midpoint, 516, still
  // fits. From 0 even the last midpoint, 220, is below 280. The right bound does not matter: from
  // 283 it is 523, yet nothing is reported.
  const AxisRange chartsAxis{280, 520};
  const struct {
    std::int32_t smallest;
    std::vector<int> intervals;
  } cases[] = {
      {280, {}},
      {283, {}},  // the last left bound 483 and midpoint 503 are on the axis
      {300, {}},  // the last midpoint is 520
      {301, {6}},
      {336, {6}},
      {260, {1}},  // left bound 260 off, midpoint 280 on
      {0, {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.smallest);
    const auto intervals = IntervalsOffAxis(c.smallest, chartsAxis);
    EXPECT_EQ(intervals ? intervals->Intervals : std::vector<int>{}, c.intervals);
  }
}

TEST_F(SampleFactsTest, AChartCountsTheSamplesItsPointsComeFrom) {
  // A set raises the count only when its key differs from that of the set appended just before it.
  // The sequence 300, 300, 301, 300 therefore gives 1, 1, 2, 3, and returning to an earlier sample
  // counts again.
  ChartSampleCount count;
  Sorted(Repeated(300, 100));
  CountAppendedSet(count, DistributionKey(state.SortedGrid));
  CountAppendedSet(count, DistributionKey(state.SortedGrid));  // the same sample again
  EXPECT_EQ(count.Samples, 1);
  Sorted(Repeated(301, 100));
  CountAppendedSet(count, DistributionKey(state.SortedGrid));
  EXPECT_EQ(count.Samples, 2);
  // Back to the first: a third set of points, on the chart with the other two.
  Sorted(Repeated(300, 100));
  CountAppendedSet(count, DistributionKey(state.SortedGrid));
  EXPECT_EQ(count.Samples, 3);
}

TEST_F(SampleFactsTest, ATableOfAnotherSampleIsNoticed) {
  Sorted(Repeated(300, 100));
  EXPECT_TRUE(TableFromOtherSample(state));  // nothing grouped yet
  BuildIntervals(state);
  EXPECT_FALSE(TableFromOtherSample(state));
  // The smallest value stays 300, so both samples have the same interval bounds; comparing the
  // smallest values alone would miss the change.
  Sorted(Joined(Repeated(300, 50), Repeated(400, 50)));
  EXPECT_TRUE(TableFromOtherSample(state));
}

}  // namespace
