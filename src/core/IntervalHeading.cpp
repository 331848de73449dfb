#include "core/IntervalHeading.h"

#include "core/FormatInt64.h"
#include "core/Unit2.h"

namespace Unit2 {

std::string IntervalHeading(std::int32_t smallest, int k) {
  // In 64 bits: near the ends of the 32-bit range the true bounds are shown.
  const std::int64_t lower = std::int64_t{smallest} + std::int64_t{IntervalWidth} * (k - 1);
  const std::int64_t upper = lower + IntervalWidth;
  return "[" + FormatInt64(lower) + ".." + FormatInt64(upper) + "]";
}

}  // namespace Unit2
