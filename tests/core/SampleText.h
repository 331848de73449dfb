// Sample values and the text of "dann.txt" files built from them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormatInt.h"
#include "core/Unit2.h"

namespace SampleText {

inline constexpr std::int32_t Head1 = 41;
inline constexpr std::int32_t Head2 = -42;

// One hundred values with negatives, ties and a spread of sizes.
inline std::vector<std::int32_t> Values() {
  std::vector<std::int32_t> values;
  for (std::int32_t n = 1; n <= Unit2::SampleSize; ++n) values.push_back((n * 7919) % 701 - 200);
  return values;
}

// The two head values and then `values`, joined by `separator`.
inline std::string Join(const std::vector<std::int32_t>& values, std::string_view separator) {
  std::string text = Unit2::FormatInt(Head1);
  text += separator;
  text += Unit2::FormatInt(Head2);
  for (const std::int32_t value : values) {
    text += separator;
    text += Unit2::FormatInt(value);
  }
  return text;
}

// The grid in reading order.
inline std::vector<std::int32_t> InReadingOrder(const Unit2::Grid& grid) {
  std::vector<std::int32_t> values;
  for (int q = 1; q <= Unit2::SampleSize; ++q) values.push_back(Unit2::At(grid, q));
  return values;
}

// `values` padded with zeros to a full sample.
inline std::vector<std::int32_t> ZeroPadded(std::vector<std::int32_t> values) {
  values.resize(Unit2::SampleSize, 0);
  return values;
}

// A grid holding `values` in reading order.
inline Unit2::Grid GridOf(const std::vector<std::int32_t>& values) {
  Unit2::Grid grid{};
  for (int q = 1; q <= Unit2::SampleSize; ++q) Unit2::At(grid, q) = values.at(static_cast<std::size_t>(q - 1));
  return grid;
}

}  // namespace SampleText
