/*
 * Defines zero-initialized grids, head values and interval table, separate from any SampleState.
 */
#include "core/Unit2.h"

namespace Unit2 {

std::int32_t HeadValue1 = 0;
std::int32_t HeadValue2 = 0;
Grid RawGrid{};
Grid SortedGrid{};
IntervalTableT IntervalTable{};

}  // namespace Unit2
