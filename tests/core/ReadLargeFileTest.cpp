// Reading "dann.txt" past long runs of separators and the holes of sparse
// files: the bytes skipped many at a time must give exactly the numbers
// that reading them one by one gives, wherever a run starts and ends.
#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/BufferedByteReader.h"
#include "core/EInOutError.h"
#include "core/FormatInt.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "tests/core/SampleText.h"
#include "tests/core/ScratchDirectory.h"

namespace {

using ReadLargeFileTest = ScratchDirectoryTest;

constexpr off_t Terabyte = off_t{1} << 40;

// Appends `text` at `offset` of "dann.txt", leaving a hole before it.
bool WriteAt(off_t offset, const std::string& text) {
  const int fd = ::open(Unit2::SampleFileName, O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return false;
  const bool done = ::pwrite(fd, text.data(), text.size(), offset) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && done;
}

bool MakeSize(off_t size) {
  const int fd = ::open(Unit2::SampleFileName, O_WRONLY | O_CREAT, 0644);
  return fd >= 0 && ::ftruncate(fd, size) == 0 && ::close(fd) == 0;
}

const std::vector<std::int32_t> Values = SampleText::Values();

// A terabyte hole before the sample, inside a number's separators, between
// the digits of what would else be one number, and after the sample: the
// hole reads as NUL bytes, which are separators.
TEST_F(ReadLargeFileTest, HolesOfASparseFileReadAsSeparators) {
  ASSERT_TRUE(WriteAt(0, " "));
  if (!WriteAt(Terabyte, SampleText::Join(Values, " "))) GTEST_SKIP() << "no terabyte sparse file here";
  Unit2::ReadSample(state);
  EXPECT_EQ(SampleText::InReadingOrder(state.RawGrid), Values);

  ::unlink(Unit2::SampleFileName);
  ASSERT_TRUE(WriteAt(0, "1 2 12"));
  ASSERT_TRUE(WriteAt(Terabyte, "34"));
  Unit2::ReadSample(state);
  EXPECT_EQ(Unit2::At(state.RawGrid, 1), 12);
  EXPECT_EQ(Unit2::At(state.RawGrid, 2), 34);
  EXPECT_EQ(Unit2::At(state.RawGrid, 3), 0);

  ::unlink(Unit2::SampleFileName);
  ASSERT_TRUE(MakeSize(Terabyte));  // nothing but a hole: an empty sample
  Unit2::ReadSample(state);
  EXPECT_EQ(state.HeadValue1, 0);
  EXPECT_EQ(SampleText::InReadingOrder(state.RawGrid), std::vector<std::int32_t>(Unit2::SampleSize, 0));
}

// A hole in a file that took a block for every byte of its size all the
// same, through blocks allocated past its end (as file systems allocate
// ahead): the reader takes it for a file without holes and reads the hole's
// NUL bytes, which separate as the hole does.
TEST_F(ReadLargeFileTest, AHoleBehindBlocksAllocatedAheadReadsAsSeparators) {
  constexpr off_t HoleEnd = off_t{1} << 20;
  constexpr std::size_t BeforeHole = 50;  // values before the hole, the others after it
  ASSERT_TRUE(WriteAt(0, SampleText::Join({Values.begin(), Values.begin() + BeforeHole}, " ")));
  std::string after;
  for (std::size_t i = BeforeHole; i < Values.size(); ++i) after += Unit2::FormatInt(Values[i]) + " ";
  ASSERT_TRUE(WriteAt(HoleEnd, after));
  const int fd = ::open(Unit2::SampleFileName, O_WRONLY);
  ASSERT_GE(fd, 0);
  struct stat status {};
  const bool ahead = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, HoleEnd, 4 * HoleEnd) == 0 && ::fstat(fd, &status) == 0 &&
                     status.st_blocks * 512 >= status.st_size;
  ASSERT_EQ(::close(fd), 0);
  if (!ahead) GTEST_SKIP() << "no blocks allocated past the end here";

  Unit2::ReadSample(state);
  EXPECT_EQ(state.HeadValue2, SampleText::Head2);
  EXPECT_EQ(SampleText::InReadingOrder(state.RawGrid), Values);
}

// Runs of every separator, of every length around the sizes the reader
// skips at once, before a number, a byte 26 or a byte just above them.
TEST_F(ReadLargeFileTest, SeparatorRunsOfAnyLengthEndWhereTheyEnd) {
  const std::string separators = std::string("\t\n\r\f\v \x01\x19\x1b\x20", 10) + std::string(1, '\0');
  for (std::size_t length = 1; length < 150; ++length) {
    SCOPED_TRACE(length);
    std::string run;
    for (std::size_t i = 0; i < length; ++i) run += separators[i % separators.size()];
    WriteFile(Unit2::SampleFileName, run + "5" + run + "-6" + run + "!" + run);
    try {
      Unit2::ReadSample(state);
      ADD_FAILURE() << "'!' read as a number";
    } catch (const Unit2::EInOutError& error) {
      // The line feeds skipped many at a time are counted all the same.
      ASSERT_TRUE(error.BadToken.has_value());
      const auto lineFeeds = static_cast<int>(std::count(run.begin(), run.end(), '\n'));
      EXPECT_EQ(error.BadToken->Line, 1 + 3 * lineFeeds);
      EXPECT_EQ(error.BadToken->Token, "!");
    }
    EXPECT_EQ(state.HeadValue1, 5);
    EXPECT_EQ(state.HeadValue2, -6);
    WriteFile(Unit2::SampleFileName, run + "7" + run + "\x1a" + "8");
    Unit2::ReadSample(state);
    EXPECT_EQ(state.HeadValue1, 7);
    EXPECT_EQ(state.HeadValue2, 0);  // byte 26 ends the data
    EXPECT_EQ(Unit2::At(state.RawGrid, 1), 0);
  }
}

// Numbers and short runs of separators across the end of the reader's
// buffer, at every place near it: a token cut by the buffer's end is
// gathered across the next read, a run is counted on both sides.
TEST_F(ReadLargeFileTest, NumbersAcrossTheBufferEndReadWhole) {
  constexpr std::size_t BufferSize = Unit2::BufferedByteReader::BufferSize;
  const std::string numbers = "123456 -789\r\n0x1F\n!";
  for (std::size_t before = 0; before <= numbers.size(); ++before) {
    SCOPED_TRACE(before);
    // "1 2", blanks, and the numbers beginning `before` bytes before the end.
    WriteFile(Unit2::SampleFileName, "1 2" + std::string(BufferSize - 3 - before, ' ') + numbers);
    try {
      Unit2::ReadSample(state);
      ADD_FAILURE() << "'!' read as a number";
    } catch (const Unit2::EInOutError& error) {
      ASSERT_TRUE(error.BadToken.has_value());
      EXPECT_EQ(error.BadToken->Line, 3);
      EXPECT_EQ(error.BadToken->Number, 6);
      EXPECT_EQ(error.BadToken->Token, "!");
    }
    EXPECT_EQ(Unit2::At(state.RawGrid, 1), 123456);
    EXPECT_EQ(Unit2::At(state.RawGrid, 2), -789);
    EXPECT_EQ(Unit2::At(state.RawGrid, 3), 31);
  }
}

}  // namespace
