#include "core/IntervalHeading.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/FormatInt.h"
#include "core/Unit2.h"

namespace Unit2 {

namespace {

// The longest marks: an opening one, "; " between, "]".
constexpr std::size_t MostMarkBytes = 1 + 2 + 1;

// The bounds between an opening and a closing mark, written into one
// buffer and made a string once. In 64 bits: near the ends of the 32-bit
// range the true bounds are shown.
std::string Enclosed(std::string_view open, std::int32_t smallest, int k, std::string_view between) {
  const std::int64_t lower = std::int64_t{smallest} + std::int64_t{IntervalWidth} * (k - 1);
  const std::int64_t upper = lower + IntervalWidth;
  std::array<char, 2 * MaxIntTextLength + MostMarkBytes> text{};
  char* out = text.data();
  out = std::copy(open.begin(), open.end(), out);
  out += FormatIntInto(lower, out);
  out = std::copy(between.begin(), between.end(), out);
  out += FormatIntInto(upper, out);
  *out++ = ']';
  return std::string(text.data(), static_cast<std::size_t>(out - text.data()));
}

}  // namespace

std::string IntervalHeading(std::int32_t smallest, int k) { return Enclosed("[", smallest, k, ".."); }

std::string IntervalWithEnds(std::int32_t smallest, int k) { return Enclosed(k == 1 ? "[" : "(", smallest, k, "; "); }

}  // namespace Unit2
