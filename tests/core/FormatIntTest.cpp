#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "core/FormatInt.h"
#include "core/NumberToken.h"

using namespace Unit2;

namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

TEST(FormatInt, WritesSignAndDigitsOnly) {
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {-1, "-1"},
      {10, "10"},
      {-10, "-10"},
      {1000, "1000"},
      {1000000000, "1000000000"},
      {Max, "2147483647"},
      {-Max, "-2147483647"},
      {Min, "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInt(c.value), c.text) << c.value;
}

// Every power of two and of ten, one either side, and the ends of the range
// come back from their text unchanged.
TEST(FormatInt, ReadsBackAcrossTheRange) {
  auto roundTrip = [](std::int64_t wide) {
    if (wide < Min || wide > Max) return;
    const auto value = static_cast<std::int32_t>(wide);
    EXPECT_EQ(ParseNumberToken(FormatInt(value)), value) << FormatInt(value);
  };
  for (std::int64_t base : {2, 10}) {
    for (std::int64_t power = 1; power <= std::int64_t{1} << 32; power *= base) {
      for (std::int64_t near = power - 1; near <= power + 1; ++near) {
        roundTrip(near);
        roundTrip(-near);
      }
    }
  }
}

// The 64-bit values that leave the 32-bit range (interval bounds, the
// range, exact sums) in the same form, to the ends of the 64-bit range.
TEST(FormatInt, WholeSixtyFourBitRange) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-1, "-1"},
      {4294967295, "4294967295"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInt(c.value), c.text) << c.text;
}

}  // namespace
