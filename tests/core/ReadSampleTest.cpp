#include <cerrno>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/EInOutError.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "tests/core/SampleText.h"
#include "tests/core/ScratchDirectory.h"

using namespace Unit2;

namespace {

using SampleText::InReadingOrder;
using SampleText::ZeroPadded;
using Unit2::ReadSample;

class ReadSampleTest : public ScratchDirectoryTest {
 protected:
  void ExpectSample(std::int32_t head1, std::int32_t head2, const std::vector<std::int32_t>& values) {
    EXPECT_EQ(state.HeadValue1, head1);
    EXPECT_EQ(state.HeadValue2, head2);
    EXPECT_EQ(InReadingOrder(state.RawGrid), values);
  }

  // Reads `text` as "dann.txt" and expects it to fail as a bad number.
  void ExpectInvalidNumber(const std::string& text) {
    WriteFile(Unit2::SampleFileName, text);
    try {
      ReadSample(state);
      ADD_FAILURE() << "no error for " << ::testing::PrintToString(text);
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.ErrorCode, 106);
      EXPECT_STREQ(error.what(), "Invalid numeric input");
    }
  }
};

TEST_F(ReadSampleTest, AnySeparatorsGiveTheSameSample) {
  const std::string separators[] = {
      " ", "\t", "\n", "\r\n", "\f", "\v", std::string(1, '\0'), "\x01", "\x1f", " \t\r\n\f  \n",
  };
  const auto values = SampleText::Values();
  for (const auto& separator : separators) {
    SCOPED_TRACE(::testing::PrintToString(separator));
    WriteFile(Unit2::SampleFileName, separator + SampleText::Join(values, separator) + separator);
    ReadSample(state);
    ExpectSample(SampleText::Head1, SampleText::Head2, values);
  }
}

TEST_F(ReadSampleTest, MissingNumbersReadAsZero) {
  const struct {
    std::string text;
    std::int32_t head1, head2;
    std::vector<std::int32_t> values;
  } cases[] = {
      {"", 0, 0, {}},
      {"  \r\n", 0, 0, {}},
      {"7", 7, 0, {}},
      {"7 8", 7, 8, {}},
      {"7 8\r\n1 2\r\n3\r\n", 7, 8, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    state.RawGrid = SampleText::GridOf(std::vector<std::int32_t>(Unit2::SampleSize, 9));
    WriteFile(Unit2::SampleFileName, c.text);
    ReadSample(state);
    ExpectSample(c.head1, c.head2, ZeroPadded(c.values));
  }
}

// Byte 26 is neither separator nor token byte, and it is never taken: every
// read from it on gives 0, whatever follows it.
TEST_F(ReadSampleTest, Byte26EndsTheData) {
  std::vector<std::int32_t> first50 = SampleText::Values();
  first50.resize(50);
  const struct {
    std::string text;
    std::int32_t head2;
    std::vector<std::int32_t> values;
  } cases[] = {
      {SampleText::Join(first50, " ") + "\r\n\x1a" + SampleText::Join(first50, " "), SampleText::Head2, first50},
      {"1 2 3\x1a"
       "4 5",
       2,
       {3}},
      {"1\x1a 2 3", 0, {}},
      {"1 2 5 \x1a junk 1.5", 2, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    WriteFile(Unit2::SampleFileName, c.text);
    ReadSample(state);
    EXPECT_EQ(state.HeadValue2, c.head2);
    EXPECT_EQ(InReadingOrder(state.RawGrid), ZeroPadded(c.values));
  }
}

TEST_F(ReadSampleTest, LongTokenIsCutAfterItsThirtySecondByte) {
  // 31 zeros and "1" make a full token; the "2" after them is the next one.
  WriteFile(Unit2::SampleFileName, "1 2 " + std::string(31, '0') + "12 3");
  ReadSample(state);
  ExpectSample(1, 2, ZeroPadded({1, 2, 3}));

  // Cut after 32 bytes, a run of 33 ones is still far out of range.
  ExpectInvalidNumber("1 2 " + std::string(33, '1'));
}

TEST_F(ReadSampleTest, InvalidTokenFailsTheReadWhereItStands) {
  const std::string tokens[] = {"1.5", "12a", "2147483648", "+0x10", "$", "-"};
  std::vector<std::int32_t> before = SampleText::Values();
  before.resize(49);
  for (const auto& token : tokens) {
    SCOPED_TRACE(token);
    state.RawGrid = SampleText::GridOf(std::vector<std::int32_t>(Unit2::SampleSize, 777));
    ExpectInvalidNumber(SampleText::Join(before, "\n") + "\n" + token + "\n5 6 7");
    // What was read before the bad token is in; what lies beyond is as it was.
    EXPECT_EQ(state.HeadValue2, SampleText::Head2);
    EXPECT_EQ(Unit2::At(state.RawGrid, 49), before.back());
    EXPECT_EQ(Unit2::At(state.RawGrid, 51), 777);
  }
}

TEST_F(ReadSampleTest, ByteOrderMarkFailsTheFirstNumber) {
  ExpectInvalidNumber("\xEF\xBB\xBF" + SampleText::Join(SampleText::Values(), "\r\n"));
  EXPECT_EQ(state.HeadValue1, 0);
}

TEST_F(ReadSampleTest, WhateverFollowsTheLastNumberIsIgnored) {
  const auto values = SampleText::Values();
  WriteFile(Unit2::SampleFileName,
            SampleText::Join(values, " ") + " hello 1.5 2147483648 \xEF\xBB\xBF +0x10\r\n" + std::string(1, '\0'));
  ReadSample(state);
  ExpectSample(SampleText::Head1, SampleText::Head2, values);
}

// The bytes this thread has received from read calls so far ("rchar"), or
// nothing where the kernel keeps no such count.
std::optional<std::uint64_t> BytesReadByThisThread() {
  std::ifstream counters("/proc/thread-self/io");
  for (std::string name; counters >> name;) {
    std::uint64_t value = 0;
    if (!(counters >> value)) break;
    if (name == "rchar:") return value;
  }
  return std::nullopt;
}

// "dann.txt" holds the 102 numbers and then 16 MB of zero bytes, which are
// separators: a reader that went on past the 102nd number would read them
// all. The zeros are a hole in the file, so they take no disk space.
TEST_F(ReadSampleTest, ReadingStopsAfterTheLastNumber) {
  constexpr off_t HoleSize = 16 << 20;
  constexpr std::uint64_t ReadBound = 1 << 20;  // far above one buffer and the counters' own text
  const auto values = SampleText::Values();
  const std::string data = SampleText::Join(values, "\n") + "\n";
  WriteFile(Unit2::SampleFileName, data);
  ASSERT_EQ(::truncate(Unit2::SampleFileName, static_cast<off_t>(data.size()) + HoleSize), 0) << errno;

  const std::optional<std::uint64_t> before = BytesReadByThisThread();
  if (!before) GTEST_SKIP() << "the kernel counts no bytes read here";
  ReadSample(state);
  const std::optional<std::uint64_t> after = BytesReadByThisThread();
  ASSERT_TRUE(after.has_value());

  ExpectSample(SampleText::Head1, SampleText::Head2, values);
  EXPECT_LT(*after - *before, ReadBound);
}

}  // namespace
