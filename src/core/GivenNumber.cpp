#include "core/GivenNumber.h"

#include <algorithm>
#include <cstddef>

namespace Unit2 {

namespace {

constexpr std::string_view UnicodeMinus = "\xE2\x88\x92";  // U+2212 in UTF-8
constexpr char Point = '.';
constexpr char Comma = ',';
constexpr char PercentSign = '%';
constexpr char RoundUpFrom = '5';  // half away from zero: a dropped 5 or more carries

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Adds one at the last digit of `digits`, carrying leftwards through nines;
// a carry out of the first digit puts a new "1" in front.
void AddOneAtLast(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string WithoutLeadingZeros(std::string digits) {
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  return digits.substr(first);
}

}  // namespace

std::optional<GivenNumber> ParseGivenNumber(std::string_view text) {
  text = Trimmed(text);
  GivenNumber number;
  if (!text.empty() && text.back() == PercentSign) {
    number.Percent = true;
    text = Trimmed(text.substr(0, text.size() - 1));
  }
  if (text.substr(0, UnicodeMinus.size()) == UnicodeMinus) {
    number.Negative = true;
    text.remove_prefix(UnicodeMinus.size());
  } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    number.Negative = text.front() == '-';
    text.remove_prefix(1);
  }
  bool seenPoint = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      number.Digits += c;
      if (seenPoint) ++number.Decimals;
    } else if ((c == Point || c == Comma) && !seenPoint) {
      seenPoint = true;
    } else {
      return std::nullopt;
    }
  }
  // A point needs a digit on each side: "5." and ".5" are not what anyone
  // copies from a table, and "," alone is no number.
  const bool wellFormed =
      !number.Digits.empty() &&
      (!seenPoint || (number.Decimals > 0 && number.Digits.size() > static_cast<std::size_t>(number.Decimals)));
  if (!wellFormed) return std::nullopt;
  return number;
}

std::string RoundedText(const GivenNumber& given, int decimals) {
  const std::size_t integerDigits = given.Digits.size() - static_cast<std::size_t>(given.Decimals);
  const std::size_t kept = integerDigits + static_cast<std::size_t>(decimals);
  std::string digits = given.Digits.substr(0, std::min(kept, given.Digits.size()));
  digits.resize(kept, '0');
  if (kept < given.Digits.size() && given.Digits[kept] >= RoundUpFrom) AddOneAtLast(digits);

  // A carry may have added a digit in front: the decimals are the last ones.
  const std::size_t integerEnd = digits.size() - static_cast<std::size_t>(decimals);
  std::string text = WithoutLeadingZeros(digits.substr(0, integerEnd));
  if (decimals > 0) text += Point + digits.substr(integerEnd);
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  return given.Negative && !zero ? "-" + text : text;
}

std::string ComparableText(std::string_view shown) {
  shown = Trimmed(shown);
  const bool zero = shown.find_first_not_of("-0.") == std::string_view::npos;
  if (zero && !shown.empty() && shown.front() == '-') shown.remove_prefix(1);
  return std::string(shown);
}

}  // namespace Unit2
