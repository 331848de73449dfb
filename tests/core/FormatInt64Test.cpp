/*
 * Checks that FormatInt64 writes plain decimal text for zero, minus one, a value beyond the signed
 * 32-bit range and both 64-bit limits.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "core/FormatInt64.h"

using namespace Unit2;

TEST(FormatInt64, WholeRange) {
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
  for (const auto& c : cases) EXPECT_EQ(FormatInt64(c.value), c.text) << c.text;
}
