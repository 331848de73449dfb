#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "core/EInOutError.h"
#include "core/SampleFileNames.h"
#include "tests/core/SampleText.h"
#include "tests/core/ScratchDirectory.h"
#include "core/Unit2.h"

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
      {"1 2 3\x1a" "4 5", 2, {3}},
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

// "dann.txt" is a pipe whose writer sends the 102 numbers and then junk for
// as long as someone reads. A reader that stops after the 102nd number
// closes the pipe, and the writer learns it (EPIPE) once the pipe and the
// reader's one buffer are full; a reader that went on would take it all.
// An idle reader holds the pipe open from the start, so the writer is there
// before ReadSample opens it (which does not wait for one); closed once
// ReadSample is done, it leaves the writer with no reader at all.
TEST_F(ReadSampleTest, ReadingStopsAfterTheLastNumber) {
  constexpr std::size_t JunkLimit = 16 << 20;
  constexpr std::size_t ReadBound = 1 << 20;  // far above a pipe's capacity plus one buffer
  ASSERT_EQ(::mkfifo(Unit2::SampleFileName, 0600), 0) << errno;

  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &previous), 0);

  const int idleReader = ::open(Unit2::SampleFileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(idleReader, 0) << errno;
  const int fd = ::open(Unit2::SampleFileName, O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0) << errno;

  const auto values = SampleText::Values();
  std::size_t junkWritten = 0;
  std::thread writer([&] {
    const std::string data = SampleText::Join(values, "\n") + "\n";
    const std::string junk(4096, 'j');
    if (::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size())) {
      while (junkWritten < JunkLimit) {
        const ssize_t count = ::write(fd, junk.data(), junk.size());
        if (count <= 0) break;
        junkWritten += static_cast<std::size_t>(count);
      }
    }
    ::close(fd);
  });

  try {
    ReadSample(state);
  } catch (const EInOutError& error) {
    ADD_FAILURE() << error.what();
  }
  ::close(idleReader);
  writer.join();
  ::sigaction(SIGPIPE, &previous, nullptr);

  ExpectSample(SampleText::Head1, SampleText::Head2, values);
  EXPECT_LT(junkWritten, ReadBound);
}

}  // namespace
