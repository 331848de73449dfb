/*
 * ParseNumberToken must turn a whole token into a 32-bit value or return nothing, and two tables
 * of tokens pin down which forms count as numbers.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

#include "core/NumberToken.h"

using namespace Unit2;

namespace {

// Written as a subtraction because 2147483648 does not fit in a 32-bit int before the minus sign
// is applied.
constexpr std::int32_t Min = -2147483647 - 1;

// Decimal tokens must fit the signed range, while hexadecimal ones are taken as a 32-bit pattern,
// so $FFFFFFFF reads as -1.
TEST(ParseNumberToken, ReadsDecimalAndHexadecimalForms) {
  const struct {
    std::string_view token;
    std::int32_t value;
  } cases[] = {
      {"0", 0},
      {"007", 7},
      {"+5", 5},
      {"-0", 0},
      {"-17", -17},
      {"2147483647", 2147483647},
      {"+2147483647", 2147483647},
      {"-2147483648", Min},
      {"-0000000000000000000002147483648", Min},  // a full 32-byte token
      {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},
      {"$80000000", Min},
      {"0X10", 16},
      {"0x10", 16},
      {"x1f", 31},
      {"X0", 0},
      {"$aBcDeF", 0xABCDEF},
      {"0x00000000FFFFFFFF", -1},  // leading zeros are not significant
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNumberToken(c.token), std::optional(c.value)) << c.token;
}

// A sign and a hexadecimal prefix exclude each other, and nine significant hexadecimal digits are
// too many.
TEST(ParseNumberToken, RejectsEverythingElse) {
  const std::string_view cases[] = {
      "",
      "+",
      "-",
      "$",
      "x",
      "0x",
      "1.5",
      "12a",
      "1e5",
      "--1",
      "+-1",
      " 1",
      "2147483648",
      "+2147483648",
      "-2147483649",
      "99999999999999999999999999999999",  // 32 digits: must not wrap around
      "+0x10",
      "-$1",
      "$-1",
      "00x10",
      "0x1g",
      "$123456789",
      "\xEF\xBB\xBF"
      "1",  // a byte-order mark
  };
  for (const auto token : cases) EXPECT_EQ(ParseNumberToken(token), std::nullopt) << token;
}

}  // namespace
