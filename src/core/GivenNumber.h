// A number as a student writes it down, and its comparison with the
// program's own text "within what is shown".
//
// A given number is an optional sign ("-", "+" or the minus sign U+2212),
// digits, and optionally a decimal point or comma followed by more digits;
// blanks around it are ignored, and a "%" after it is kept as a mark. It is
// held as exact decimal digits, never as a binary float, so that rounding it
// to the shown places is the schoolbook rounding of what was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Unit2 {

struct GivenNumber {
  bool Negative = false;
  std::string Digits;  // every digit written, integer part then decimals
  int Decimals = 0;    // how many of Digits follow the point
  bool Percent = false;
};

// nullopt when `text` is not such a number (an empty text included).
std::optional<GivenNumber> ParseGivenNumber(std::string_view text);

// `given` rounded half away from zero to `decimals` places and written as
// FormatFixed writes with width 0: no leading zeros but one, "." and exactly
// `decimals` digits. A value that rounds to zero carries no sign.
std::string RoundedText(const GivenNumber& given, int decimals);

// A text of the program's (FormatFixed's) as RoundedText would write the
// same number: the padding blanks gone and a zero's sign dropped, so that
// "0.000" and "-0.000" compare equal.
std::string ComparableText(std::string_view shown);

}  // namespace Unit2
