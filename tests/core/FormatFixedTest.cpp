#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "core/FormatFixed.h"

using namespace Unit2;

namespace {

struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

const FixedCase FixedCases[] = {
    // What the tables and the moments window show.
    {12, 0, 0, "12"},
    {0, 0, 0, "0"},
    {100, 0, 0, "100"},
    {0.12, 1, 2, "0.12"},
    {0.05, 1, 2, "0.05"},
    {1, 1, 2, "1.00"},
    {0.3, 1, 3, "0.300"},
    {0.025, 1, 3, "0.025"},
    {50.5, 3, 3, "50.500"},
    {-12.34, 3, 3, "-12.340"},
    {841.6666666666666, 3, 4, "841.6667"},
    {29.011491975882016, 3, 4, "29.0115"},
    {0, 3, 4, "0.0000"},
    // Halves go away from zero.
    {2.5, 0, 0, "3"},
    {-2.5, 0, 0, "-3"},
    {0.5, 0, 0, "1"},
    {0.0625, 1, 3, "0.063"},
    // Two-stage rounding: 0.0045 is below the half by less than half a unit in
    // the 17th place, 0.15 by more.
    {0.0045, 1, 3, "0.005"},
    {0.15, 0, 1, "0.1"},
    {0.1, 0, 20, "0.10000000000000001000"},
    // Carries through nines, out of the first digit.
    {9.9996, 1, 3, "10.000"},
    {99.96, 1, 1, "100.0"},
    {0.9996, 0, 3, "1.000"},
    {999.5, 0, 0, "1000"},
    // 10 <= m < 16 without scaling: the leading "1" of stage one.
    {15.5, 0, 0, "16"},
    {12345678.9, 12, 1, "  12345678.9"},
    // The sign bit decides, also when the digits round to zero.
    {-0.0001, 1, 3, "-0.000"},
    {-0.0, 0, 0, "-0"},
    {0.00005, 0, 4, "0.0001"},
    {5e-324, 0, 3, "0.000"},
    // Padding only ever adds blanks in front.
    {7, 3, 0, "  7"},
    {7, 1, 0, "7"},
    {-7, 5, 1, " -7.0"},
    // Beyond the 18-digit string the integer digits are zeros.
    {1e18, 0, 0, "1000000000000000000"},
    {1e20, 0, 1, "100000000000000000000.0"},
    {123456789012345678901.0, 0, 0, "123456789012345684000"},
    {4611686018427387904.0, 0, 2, "4611686018427387900.00"},
    {1e35, 0, 0, "99999999999999996900000000000000000"},
    {0x1p119, 0, 0, "664613997892457936000000000000000000"},
};

TEST(FormatFixed, Cases) {
  for (const FixedCase& c : FixedCases)
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text)
        << c.value << " width " << c.width << " decimals " << c.decimals;
}

TEST(FormatFixed, NonFiniteValuesGiveAShortWord) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 0, 2), "Inf");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 0, 2), "-Inf");
  EXPECT_EQ(FormatFixed(std::nan(""), 4, 2), " NaN");
}

TEST(FormatFixed, HugeFiniteValuesEndWithAllTheirDigits) {
  const std::string text = FormatFixed(std::numeric_limits<double>::max(), 0, 0);
  EXPECT_EQ(text.size(), 309u);
  EXPECT_EQ(text.substr(0, 4), "1797");
}

}  // namespace
