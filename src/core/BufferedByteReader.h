// Byte-at-a-time reading of a file through one small buffer. The file is read
// only when a byte is asked for and the buffer is spent, so a caller that
// stops asking stops the reading.
#pragma once

#include <array>
#include <cstddef>

#include "core/PosixFile.h"

namespace Unit2 {

class BufferedByteReader {
 public:
  static constexpr std::size_t BufferSize = 4096;
  static constexpr int EndOfFile = -1;

  explicit BufferedByteReader(PosixFile& file) : file_(file) {}

  // The next byte (0 to 255) without taking it, or EndOfFile.
  int Peek();
  // Takes the byte that Peek returned; only after a Peek that was not EndOfFile.
  void Take() { ++next_; }

 private:
  PosixFile& file_;
  std::array<unsigned char, BufferSize> buffer_{};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  bool atEnd_ = false;
};

}  // namespace Unit2
