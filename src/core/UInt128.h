// The one 128-bit integer type of the core: exact products of two 64-bit
// values and the exact sums of squares behind the variance. GCC and Clang
// offer it on 64-bit targets only; `__extension__` keeps -Wpedantic quiet.
#pragma once

#if !defined(__SIZEOF_INT128__)
#error "the core needs a compiler with unsigned __int128 (a 64-bit target)"
#endif

namespace Unit2 {

__extension__ typedef unsigned __int128 UInt128;

}  // namespace Unit2
