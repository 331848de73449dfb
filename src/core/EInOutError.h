// The exception a failed file step raises: an error number and its message.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Unit2 {

// Where a read of "dann.txt" met a token that is not a number.
struct BadTokenPlace {
  int Line = 0;       // 1-based, counted by line feeds
  int Number = 0;     // 1-based position among the file's numbers (the head values are 1 and 2)
  std::string Token;  // its bytes as they stand in the file
};

class EInOutError : public std::runtime_error {
 public:
  // The program's own error numbers; any other number is the operating
  // system's, shown as "I/O error N".
  static constexpr std::int32_t FileNotFound = 2;
  static constexpr std::int32_t InvalidFilename = 3;
  static constexpr std::int32_t TooManyOpenFiles = 4;
  static constexpr std::int32_t FileAccessDenied = 5;
  static constexpr std::int32_t InvalidNumericInput = 106;

  EInOutError(std::int32_t errorCode, const std::string& message) : std::runtime_error(message), ErrorCode(errorCode) {}

  // The error for a failed system call, from its errno.
  static EInOutError FromErrno(int osError);

  // The error for a token that is not a number, at `place`.
  static EInOutError BadNumber(BadTokenPlace place);

  // Set once, when the error is made.
  const std::int32_t ErrorCode;
  // Set for "Invalid numeric input" from a read of "dann.txt".
  std::optional<BadTokenPlace> BadToken;
};

}  // namespace Unit2
