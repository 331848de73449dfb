// Checking a student's own answers against the program's results: each
// answer is right when it shows the program's text (GivenNumber.h), and a
// wrong one is compared with what the typical mistakes give, in a fixed
// order, so that the first that fits names the mistake.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ExactRounding.h"
#include "core/GivenNumber.h"
#include "core/ShownFormats.h"
#include "core/Unit2.h"

namespace Unit2 {

// What an answer is about.
enum class Quantity { Range, Count, RelFreq, Density, Mean, Variance, StdDev };

struct AnswerField {
  Quantity What = Quantity::Range;
  int Interval = 0;  // 1..6 for Count, RelFreq and Density; 0 for the others

  friend bool operator==(AnswerField, AnswerField) = default;
};

// The range, the three rows of six intervals, and the three moments.
inline constexpr int AnswerFieldCount = 1 + 3 * IntervalCount + 3;

// In the windows' order: range; nj of intervals 1..6, p*j of 1..6, f*(xi) of
// 1..6; mean, variance, standard deviation.
const std::array<AnswerField, AnswerFieldCount>& AnswerFields();

// The field's column in the class table and in an answers file: "range",
// "nj1".."nj6", "p1".."p6", "f1".."f6", "mean", "variance", "sd".
std::string ColumnName(AnswerField field);
std::optional<AnswerField> FieldOfColumn(std::string_view column);

// The typical mistakes, in the order they are tried.
enum class Mistake {
  None,                     // the answer is right, empty or unreadable
  VarianceOverN,            // divided by 100 instead of 99
  StdDevFromVarianceOverN,  // the root of that variance
  StdDevAsVariance,         // the standard deviation in the variance's place
  VarianceAsStdDev,         // the variance in the standard deviation's place
  ClosedOnTheLeft,          // intervals [a; b): a value on a bound counted in the next interval
  RelFreqAsDensity,         // p*j as nj / h
  DensityFromRelFreq,       // f*(xi) as p*j / h
  RangePlusOne,             // max - min + 1
  MeanFromMidpoints,        // the mean of the grouped sample
  Cumulated,                // the sum over intervals 1..k instead of interval k alone
  Percent,                  // a relative frequency in percent
  NoRuleFits,               // wrong, and like none of the above
};

// The mistake explained in Russian, as the student reads it; empty for None.
std::string_view MistakeExplanation(Mistake mistake);

enum class Verdict { NotGiven, Right, Wrong, Unreadable };

// What an unreadable answer is told, in Russian.
std::string_view UnreadableExplanation();

struct CheckOptions {
  // The teacher's choice: an answer with fewer decimals than the program
  // shows is right when it is the program's value rounded to its decimals
  // (392.3 for 392.310). Off, 392.3 is wrong: it shows 392.300.
  bool FewerDecimals = false;
};

struct FieldCheck {
  Verdict Outcome = Verdict::NotGiven;
  std::string Correct;            // the program's text for the field
  Mistake Cause = Mistake::None;  // for a wrong answer: the first that fits, or NoRuleFits
};

// The right texts of one sample and what each typical mistake gives.
class AnswerKey {
 public:
  // `sorted` as SortSample leaves SortedGrid. The key groups and measures it
  // itself, so that it depends on no command having run.
  explicit AnswerKey(const Grid& sorted);

  // The program's text for `field`, exactly as the windows show it.
  const std::string& CorrectText(AnswerField field) const;
  // The heading of interval k (1..6), as the tables show it.
  const std::string& Heading(int k) const { return headings_.at(static_cast<std::size_t>(k - 1)); }

  // `given` is what the student wrote; blank is not given.
  FieldCheck Check(AnswerField field, std::string_view given, CheckOptions options = {}) const;

 private:
  // A value with the format it is shown in.
  struct Shown {
    double Value = 0;
    ShownFormat Format{};
  };
  struct Candidate {
    Mistake Cause;
    Shown Text;
  };
  struct FieldKey {
    std::string CorrectText;
    Shown Correct;
    ExactQuantity Exact;              // the right value as a student works it
    std::vector<Candidate> Mistakes;  // in the order they are tried
  };
  // Rounded to the given number's fewer decimals, where allowed, from
  // `exact` when known, else from the shown value.
  static bool ShowsAs(const GivenNumber& given, const Shown& shown, const ExactQuantity* exact, CheckOptions options);

  std::array<FieldKey, AnswerFieldCount> fields_;
  std::array<std::string, IntervalCount> headings_;
};

}  // namespace Unit2
