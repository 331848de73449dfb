#include "core/IntervalHeading.h"

#include "core/FormatInt64.h"
#include "core/Unit2.h"

namespace Unit2 {

std::string IntervalHeading(std::int32_t smallest, int k) {
  // In 64 bits: near the ends of the 32-bit range the true bounds are shown.
  const std::int64_t lower = std::int64_t{smallest} + std::int64_t{IntervalWidth} * (k - 1);
  const std::int64_t upper = lower + IntervalWidth;
  // Appended into one string: "[" + a temporary would make GCC 12 warn, at
  // -O2, of an overlapping copy that cannot happen.
  std::string heading = "[";
  heading += FormatInt64(lower);
  heading += "..";
  heading += FormatInt64(upper);
  heading += ']';
  return heading;
}

}  // namespace Unit2
