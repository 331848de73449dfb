// The generated samples of a class: the same files for the same seed on
// every CPU (a pinned digest, checked on arm64 too), in the course's
// format, inside the six intervals, and different from student to student.
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "core/GeneratedSample.h"
#include "core/Moments.h"
#include "core/SampleRandom.h"
#include "tests/core/ScratchDirectory.h"

using namespace Unit2;

namespace {

constexpr std::uint64_t ClassSeed = 7;
constexpr int ClassSize = 30;

// FNV-1a over the bytes of the texts.
std::uint64_t Digest(const std::string& bytes) {
  std::uint64_t value = 0xcbf29ce484222325;
  for (const char c : bytes) value = (value ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return value;
}

std::string ClassTexts(std::uint64_t seed) {
  std::string texts;
  for (int student = 1; student <= ClassSize; ++student) texts += GeneratedSampleText(GenerateSample(seed, student));
  return texts;
}

TEST(GeneratedSample, SameBytesForTheSameSeedOnEveryCpu) {
  EXPECT_EQ(ClassTexts(ClassSeed), ClassTexts(ClassSeed));
  EXPECT_NE(ClassTexts(ClassSeed), ClassTexts(ClassSeed + 1));
  EXPECT_EQ(Digest(ClassTexts(ClassSeed)), 0x4e67beac24a52213u);
}

TEST(GeneratedSample, RandomSequenceIsPinned) {
  SampleRandom random(0, 0);
  std::uint64_t digest = 0;
  for (int i = 0; i < 1000; ++i) digest = digest * 31 + random.Next();
  EXPECT_EQ(digest, 0x0761a3cddd28a504u);
  for (const std::uint64_t bound : {1ull, 2ull, 3ull, 241ull, 0x8000000000000001ull}) {
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.Below(bound), bound);
  }
}

// A student's sample does not depend on how many are generated with it,
// and another attempt gives another sample.
TEST(GeneratedSample, EachStudentHasAStreamOfItsOwn) {
  EXPECT_EQ(GenerateSample(ClassSeed, 5), GenerateSample(ClassSeed, 5));
  EXPECT_NE(GenerateSample(ClassSeed, 5), GenerateSample(ClassSeed, 6));
  EXPECT_NE(GenerateSample(ClassSeed, 5, 0), GenerateSample(ClassSeed, 5, 1));
}

class GeneratedSampleFile : public ScratchDirectoryTest {};

// Read back by ReadSample, every sample is what was generated, lies in the
// charts' range and in the six intervals (the counts add up to 100), and
// the class spreads its centres and spreads.
TEST_F(GeneratedSampleFile, ReadsBackInsideTheIntervalsWithVariedCentresAndSpreads) {
  std::set<std::string> texts;
  double lowestMean = 1e9, highestMean = -1e9, lowestSd = 1e9, highestSd = -1e9;
  for (int student = 1; student <= ClassSize; ++student) {
    SCOPED_TRACE(student);
    const GeneratedValues values = GenerateSample(ClassSeed, student);
    const std::string text = GeneratedSampleText(values);
    texts.insert(text);
    WriteFile("dann.txt", text);
    SampleState state;
    ReadSample(state);
    EXPECT_EQ(state.HeadValue1, 100);
    EXPECT_EQ(state.HeadValue2, 40);
    for (int q = 1; q <= SampleSize; ++q) EXPECT_EQ(At(state.RawGrid, q), values[q - 1]);
    SortSample(state);
    BuildIntervals(state);
    EXPECT_GE(At(state.SortedGrid, 1), GeneratedLowest);
    EXPECT_LE(At(state.SortedGrid, 1), HighestSmallest);
    EXPECT_LE(At(state.SortedGrid, SampleSize), GeneratedHighest);
    double counted = 0;
    for (const double count : state.IntervalTable.Counts) counted += count;
    EXPECT_EQ(counted, SampleSize);
    const Moments moments = ComputeMoments(state.SortedGrid);
    lowestMean = std::min(lowestMean, moments.Mean);
    highestMean = std::max(highestMean, moments.Mean);
    lowestSd = std::min(lowestSd, moments.StdDev);
    highestSd = std::max(highestSd, moments.StdDev);
  }
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(ClassSize));
  EXPECT_GT(highestMean - lowestMean, 40);
  EXPECT_GT(highestSd - lowestSd, 10);
}

TEST(GeneratedSample, TextIsTheCoursesFormat) {
  GeneratedValues values{};
  for (int q = 0; q < SampleSize; ++q) values[q] = 300 + q;
  const std::string text = GeneratedSampleText(values);
  EXPECT_EQ(text.substr(0, 7), "100 40\n");
  EXPECT_EQ(text.substr(7, 40), "300 301 302 303 304 305 306 307 308 309\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
  EXPECT_EQ(text.back(), '\n');
}

}  // namespace
