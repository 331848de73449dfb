// The exception a failed file step raises: an error number and its message.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class EInOutError : public std::runtime_error {
 public:
  EInOutError(std::int32_t errorCode, const std::string& message)
      : std::runtime_error(message), ErrorCode(errorCode) {}

  std::int32_t ErrorCode;
};
