#include "core/IntervalHeading.h"

#include "core/FormatInt64.h"
#include "core/Unit2.h"

namespace Unit2 {

namespace {

struct Bounds {
  std::string lower, upper;
};

Bounds IntervalBounds(std::int32_t smallest, int k) {
  // In 64 bits: near the ends of the 32-bit range the true bounds are shown.
  const std::int64_t lower = std::int64_t{smallest} + std::int64_t{IntervalWidth} * (k - 1);
  const std::int64_t upper = lower + IntervalWidth;
  return {FormatInt64(lower), FormatInt64(upper)};
}

}  // namespace

std::string IntervalHeading(std::int32_t smallest, int k) {
  const Bounds bounds = IntervalBounds(smallest, k);
  return "[" + bounds.lower + ".." + bounds.upper + "]";
}

std::string IntervalWithEnds(std::int32_t smallest, int k) {
  const Bounds bounds = IntervalBounds(smallest, k);
  return (k == 1 ? "[" : "(") + bounds.lower + "; " + bounds.upper + "]";
}

}  // namespace Unit2
