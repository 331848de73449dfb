// The answer checks on the example sample: every right text is right, and
// each typical mistake, made on it, is named; near misses are not.
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

#include "core/AnswerCheck.h"
#include "core/ExactRounding.h"
#include "core/GivenNumber.h"
#include "core/SampleFolder.h"
#include "core/Unit2.h"
#include "tests/core/SampleBuilder.h"

using namespace Unit2;

namespace {

// examples/dann.txt, sorted without writing "dann.rez" beside it: its values
// all lie below 1000, where the program's sort is the plain ascending one.
Grid ExampleSorted() {
  SampleState state;
  ReadSample(state, SampleFolder(DESCSTAT_EXAMPLES));
  Grid sorted = state.RawGrid;
  std::sort(&sorted[0][0], &sorted[0][0] + SampleSize);
  return sorted;
}

const AnswerKey& Example() {
  static const AnswerKey key(ExampleSorted());
  return key;
}

constexpr AnswerField Range{Quantity::Range, 0};
constexpr AnswerField Mean{Quantity::Mean, 0};
constexpr AnswerField Variance{Quantity::Variance, 0};
constexpr AnswerField StdDev{Quantity::StdDev, 0};
constexpr AnswerField Count(int k) { return {Quantity::Count, k}; }
constexpr AnswerField RelFreq(int k) { return {Quantity::RelFreq, k}; }
constexpr AnswerField Density(int k) { return {Quantity::Density, k}; }

TEST(AnswerCheck, CorrectTextsAreTheWindowsTexts) {
  std::string texts;
  for (const AnswerField& field : AnswerFields()) texts += Example().CorrectText(field) + " ";
  EXPECT_EQ(texts,
            "240 8 20 30 24 15 3 0.08 0.20 0.30 0.24 0.15 0.03 0.200 0.500 0.750 0.600 0.375 0.075 "
            "392.310 2596.9837 50.9606 ");
  EXPECT_EQ(Example().Heading(1), "[280..320]");
  EXPECT_EQ(Example().Heading(6), "[480..520]");
}

TEST(AnswerCheck, EveryCorrectTextIsRight) {
  for (const AnswerField& field : AnswerFields()) {
    const FieldCheck check = Example().Check(field, Example().CorrectText(field));
    EXPECT_EQ(check.Outcome, Verdict::Right) << ColumnName(field);
    EXPECT_EQ(check.Cause, Mistake::None) << ColumnName(field);
  }
}

struct AnswerCase {
  AnswerField field;
  const char* given;
  Verdict outcome;
  Mistake cause;
  bool fewerDecimals = false;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << ColumnName(c.field) << " \"" << c.given << "\"" << (c.fewerDecimals ? " (fewer decimals)" : "");
}

constexpr Verdict Right = Verdict::Right;
constexpr Verdict Wrong = Verdict::Wrong;

const AnswerCase AnswerCases[] = {
    // Right within what is shown: a comma, blanks, trailing zeros dropped or
    // added, more decimals that round to the shown text.
    {Mean, "392.31", Right, Mistake::None},
    {Mean, " 392,31 ", Right, Mistake::None},
    {Mean, "392.3104", Right, Mistake::None},
    {Mean, "392.3105", Wrong, Mistake::NoRuleFits},  // 392.311
    {Range, "240.0", Right, Mistake::None},
    {RelFreq(2), "0.2", Right, Mistake::None},
    {RelFreq(1), "+0,080", Right, Mistake::None},
    {Density(6), "0.07499", Right, Mistake::None},
    {Mean,
     "\xE2\x88\x92"
     "392.31",
     Wrong, Mistake::NoRuleFits},  // the minus sign U+2212 is read
    // Fewer decimals: wrong unless the teacher allows them, and then only
    // when they are the value rounded to that many.
    {Mean, "392.3", Wrong, Mistake::NoRuleFits},
    {Mean, "392.3", Right, Mistake::None, true},
    {Mean, "392.4", Wrong, Mistake::NoRuleFits, true},
    {StdDev, "51", Right, Mistake::None, true},
    // Ties round up as on paper, though binary holds 0.15 and 0.075 a
    // little below them and 0.375 exactly.
    {RelFreq(5), "0.2", Right, Mistake::None, true},
    {RelFreq(5), "0.1", Wrong, Mistake::NoRuleFits, true},
    {Density(6), "0.08", Right, Mistake::None, true},
    {Density(6), "0.07", Wrong, Mistake::NoRuleFits, true},
    {Density(5), "0.38", Right, Mistake::None, true},
    {Variance, "2571,014", Wrong, Mistake::NoRuleFits},  // 2571.0140, not 2571.0139
    {Variance, "2571,014", Wrong, Mistake::VarianceOverN, true},
    // Each typical mistake, and an answer one digit away from it.
    {Variance, "2571.0139", Wrong, Mistake::VarianceOverN},
    {Variance, "2571.0138", Wrong, Mistake::NoRuleFits},
    {StdDev, "50.7052", Wrong, Mistake::StdDevFromVarianceOverN},
    {StdDev, "50.7051", Wrong, Mistake::NoRuleFits},
    {Variance, "50.9606", Wrong, Mistake::StdDevAsVariance},
    {StdDev, "2596.9837", Wrong, Mistake::VarianceAsStdDev},
    {StdDev, "2596.98", Wrong, Mistake::NoRuleFits},
    // 400, 440 and 520 lie on bounds: closed on the left, interval 3 loses
    // the two 400s, 4 gains them and loses the two 440s, 6 loses 520.
    {Count(3), "28", Wrong, Mistake::ClosedOnTheLeft},
    {Count(4), "24", Right, Mistake::None},
    {Count(5), "17", Wrong, Mistake::ClosedOnTheLeft},
    {Count(6), "2", Wrong, Mistake::ClosedOnTheLeft},
    {RelFreq(3), "0.28", Wrong, Mistake::ClosedOnTheLeft},
    {Density(3), "0.7", Wrong, Mistake::ClosedOnTheLeft},
    {Count(1), "9", Wrong, Mistake::NoRuleFits},
    {RelFreq(1), "0.2", Wrong, Mistake::RelFreqAsDensity},  // 8 / 40
    {RelFreq(3), "0.75", Wrong, Mistake::RelFreqAsDensity},
    {Density(1), "0.002", Wrong, Mistake::DensityFromRelFreq},   // 0.08 / 40
    {Density(3), "0.0075", Wrong, Mistake::DensityFromRelFreq},  // shown as 0.008
    {Density(3), "0.007", Wrong, Mistake::NoRuleFits},
    {Range, "241", Wrong, Mistake::RangePlusOne},
    {Range, "239", Wrong, Mistake::NoRuleFits},
    {Mean, "390.8", Wrong, Mistake::MeanFromMidpoints},
    {Mean, "390.81", Wrong, Mistake::NoRuleFits},
    // Cumulated: interval 2's closed-on-the-left count is its right count,
    // so 28 there can only be 8 + 20.
    {Count(2), "28", Wrong, Mistake::Cumulated},
    {Count(3), "58", Wrong, Mistake::Cumulated},
    {RelFreq(6), "1", Wrong, Mistake::Cumulated},
    {Count(1), "8", Right, Mistake::None},
    // Counts and the range are whole numbers: a fraction that would round
    // to the right one is wrong, a zero fraction is not.
    {Count(1), "8.0", Right, Mistake::None},
    {Count(1), "7.5", Wrong, Mistake::NoRuleFits},
    {Count(2), "19,6", Wrong, Mistake::NoRuleFits},
    {Count(6), "0.000001", Wrong, Mistake::NoRuleFits},
    {Range, "239.5", Wrong, Mistake::NoRuleFits},
    {RelFreq(1), "8", Wrong, Mistake::Percent},
    {RelFreq(1), "8 %", Wrong, Mistake::Percent},
    {RelFreq(1), "0.08%", Wrong, Mistake::NoRuleFits},  // a percent sign is never right
    {Count(1), "8%", Wrong, Mistake::NoRuleFits},
    // Not numbers, and nothing given.
    {Mean, "392.31.0", Verdict::Unreadable, Mistake::None},
    {Mean, "3,9e2", Verdict::Unreadable, Mistake::None},
    {Mean, ",5", Verdict::Unreadable, Mistake::None},
    {Mean, "5.", Verdict::Unreadable, Mistake::None},
    {Mean, "-", Verdict::Unreadable, Mistake::None},
    {Mean, "", Verdict::NotGiven, Mistake::None},
    {Mean, " \t", Verdict::NotGiven, Mistake::None},
};

class AnswerCheckCase : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerCheckCase, VerdictAndMistake) {
  const AnswerCase& c = GetParam();
  const FieldCheck check = Example().Check(c.field, c.given, {c.fewerDecimals});
  EXPECT_EQ(check.Outcome, c.outcome);
  EXPECT_EQ(check.Cause, c.cause);
  EXPECT_EQ(check.Correct, Example().CorrectText(c.field));
}

INSTANTIATE_TEST_SUITE_P(OnTheExample, AnswerCheckCase, testing::ValuesIn(AnswerCases));

TEST(AnswerCheck, EveryMistakeIsExplained) {
  for (int m = static_cast<int>(Mistake::VarianceOverN); m <= static_cast<int>(Mistake::NoRuleFits); ++m) {
    EXPECT_FALSE(MistakeExplanation(static_cast<Mistake>(m)).empty()) << m;
  }
  EXPECT_TRUE(MistakeExplanation(Mistake::None).empty());
}

TEST(AnswerCheck, ColumnsNameEachFieldOnce) {
  for (const AnswerField& field : AnswerFields()) EXPECT_EQ(FieldOfColumn(ColumnName(field)), field);
  EXPECT_EQ(ColumnName(Count(1)), "nj1");
  EXPECT_EQ(ColumnName(RelFreq(6)), "p6");
  EXPECT_EQ(ColumnName(Density(2)), "f2");
  EXPECT_EQ(ColumnName(StdDev), "sd");
  EXPECT_EQ(FieldOfColumn("nj7"), std::nullopt);
  EXPECT_EQ(FieldOfColumn("Mean"), std::nullopt);
}

// Variance and standard deviation exactly on a tie: n Σx² − (Σx)² over
// 9900 is 0.25 and its root 0.5 for 99 equal values and one 5 above them,
// wherever the values lie; the program's double holds the variance a
// little below 0.25 for some of them, the rounding on paper goes up for
// all.
TEST(AnswerCheck, FewerDecimalsRoundExactTiesUp) {
  for (const std::int32_t base : {0, 280, 400}) {
    const AnswerKey key(SampleBuilder().Add(base, 99).Add(base + 5).Grid());
    const struct {
      AnswerField field;
      const char* given;
      Verdict outcome;
    } cases[] = {{Variance, "0.3", Right}, {Variance, "0.2", Wrong}, {StdDev, "1", Right},
                 {StdDev, "0", Wrong},     {StdDev, "0.50", Right},  {Variance, "0.25", Right}};
    for (const auto& c : cases) {
      EXPECT_EQ(key.Check(c.field, c.given, {true}).Outcome, c.outcome)
          << "base " << base << ", " << ColumnName(c.field) << " \"" << c.given << "\"";
    }
  }
}

// Exact rounding, half away from zero, of fractions and of their roots.
TEST(ExactRounding, RoundsTiesAwayFromZero) {
  const struct {
    ExactQuantity quantity;
    int decimals;
    const char* text;
  } cases[] = {
      {{false, 15, 100, false}, 1, "0.2"}, {{true, 35345, 100, false}, 1, "-353.5"},
      {{false, 7, 40, false}, 2, "0.18"},  {{false, 1, 3, false}, 3, "0.333"},
      {{true, 4, 1000, false}, 2, "0.00"}, {{false, 2475, 9900, true}, 0, "1"},  // √0.25 = 0.5
      {{false, 2474, 9900, true}, 0, "0"}, {{false, 2, 1, true}, 3, "1.414"},
      {{false, 0, 1, true}, 2, "0.00"},    {{false, 99999, 1, false}, 0, "99999"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExactRoundedText(c.quantity, c.decimals), c.text) << c.text;
}

struct RoundingCase {
  const char* given;
  int decimals;
  const char* text;
};

// Half away from zero at the last place kept, with the carry, and a zero
// without its sign, as the program's own texts are written.
TEST(GivenNumber, RoundsAsTheProgramWrites) {
  const RoundingCase cases[] = {{"9.9996", 3, "10.000"}, {"0,5", 0, "1"},       {"-2.5", 0, "-3"},
                                {"-0.0004", 3, "0.000"}, {"007.25", 1, "7.3"},  {"12", 2, "12.00"},
                                {"0.0045", 3, "0.005"},  {"99.96", 1, "100.0"}, {"-0", 0, "0"}};
  for (const RoundingCase& c : cases) {
    const std::optional<GivenNumber> number = ParseGivenNumber(c.given);
    ASSERT_TRUE(number) << c.given;
    EXPECT_EQ(RoundedText(*number, c.decimals), c.text) << c.given;
  }
  EXPECT_EQ(ComparableText("-0.000"), "0.000");
  EXPECT_EQ(ComparableText("  7"), "7");
  EXPECT_EQ(ComparableText("-12.340"), "-12.340");
}

}  // namespace
