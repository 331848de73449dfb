#include "core/FormatInt.h"

#include "core/FormatInt64.h"

namespace Unit2 {

// Every 32-bit value is a 64-bit one, and the text form is the same.
std::string FormatInt(std::int32_t value) { return FormatInt64(value); }

}  // namespace Unit2
