// The statistics fix where every result is rounded: intermediate steps run in
// the 80-bit extended format (64-bit significand, round to nearest, ties to
// even), results are stored as doubles. `Extended` is that format with the
// operations the core uses. On x86 the x87 computes it; elsewhere, or with
// DESCSTAT_SOFT_EXTENDED defined, the integer implementation does, bit for
// bit the same, so every CPU shows the same numbers.
#pragma once

#include "core/HardwareExtended.h"
#if defined(__SIZEOF_INT128__)
#include "core/SoftExtended.h"
#endif

namespace Unit2 {

#if defined(DESCSTAT_HAS_HARDWARE_EXTENDED) && !defined(DESCSTAT_SOFT_EXTENDED)
using Extended = HardwareExtended;
#elif defined(__SIZEOF_INT128__)
using Extended = SoftExtended;
#else
#error "the extended arithmetic needs the x87 or a compiler with unsigned __int128 (a 64-bit target)"
#endif

}  // namespace Unit2
