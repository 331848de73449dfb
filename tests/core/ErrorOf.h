// The error a file step raised, or nothing when it succeeded.
#pragma once

#include <optional>

#include "core/EInOutError.h"

template <typename Step>
std::optional<Unit2::EInOutError> ErrorOf(Step step) {
  try {
    step();
  } catch (const Unit2::EInOutError& error) {
    return error;
  }
  return std::nullopt;
}
