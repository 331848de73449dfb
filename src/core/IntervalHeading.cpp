#include "core/IntervalHeading.h"

#include "core/FormatInt.h"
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
  return {FormatInt(lower), FormatInt(upper)};
}

// The bounds between an opening and a closing mark. Appended into one
// string: "[" + a temporary makes GCC 12 warn, at -O2, of an overlapping
// copy that cannot happen.
std::string Enclosed(const char* open, const Bounds& bounds, const char* between) {
  std::string text = open;
  text += bounds.lower;
  text += between;
  text += bounds.upper;
  text += ']';
  return text;
}

}  // namespace

std::string IntervalHeading(std::int32_t smallest, int k) { return Enclosed("[", IntervalBounds(smallest, k), ".."); }

std::string IntervalWithEnds(std::int32_t smallest, int k) {
  return Enclosed(k == 1 ? "[" : "(", IntervalBounds(smallest, k), "; ");
}

}  // namespace Unit2
