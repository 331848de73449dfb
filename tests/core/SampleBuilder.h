// Builds a sample grid in reading order from runs of equal values and
// ascending ranges; refuses anything but exactly 100 values.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/Unit2.h"

class SampleBuilder {
 public:
  SampleBuilder& Add(std::int32_t value, int times = 1) {
    for (int i = 0; i < times; ++i) values_.push_back(value);
    return *this;
  }
  SampleBuilder& AddRange(std::int32_t first, std::int32_t last) {
    for (std::int64_t v = first; v <= last; ++v) values_.push_back(static_cast<std::int32_t>(v));
    return *this;
  }
  Unit2::Grid Grid() const {
    if (values_.size() != static_cast<std::size_t>(Unit2::SampleSize))
      throw std::logic_error("a sample holds exactly 100 values");
    Unit2::Grid grid{};
    for (int q = 1; q <= Unit2::SampleSize; ++q) Unit2::At(grid, q) = values_[static_cast<std::size_t>(q - 1)];
    return grid;
  }

 private:
  std::vector<std::int32_t> values_;
};
