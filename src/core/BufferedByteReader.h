// Byte-at-a-time reading of a file through one buffer. The file is read
// only when a byte is asked for and the buffer is spent, so a caller that
// stops asking stops the reading. A hole of a sparse file (a run of NUL
// bytes that takes no room on the disk) reads as a single NUL byte and is
// stepped over, not read: a reader for which every NUL run means what one
// NUL means gets the same bytes, and a terabyte of holes costs nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/PosixFile.h"

namespace Unit2 {

class BufferedByteReader {
 public:
  // As large as the page cache hands out in one read at full speed.
  static constexpr std::size_t BufferSize = 64 * 1024;
  static constexpr int EndOfFile = -1;

  explicit BufferedByteReader(PosixFile& file) : file_(file) {}

  // The next byte (0 to 255) without taking it, or EndOfFile.
  int Peek() {
    if (next_ == filled_) Refill();
    return next_ < filled_ ? buffer_[next_] : EndOfFile;
  }
  // Takes the byte that Peek returned; only after a Peek that was not EndOfFile.
  void Take() { ++next_; }

  // The bytes read and not yet taken, from the one Peek returned on: at
  // least that one after a Peek that was not EndOfFile. Only the buffer's
  // bytes, so a caller that needs more takes these and peeks again.
  std::span<const unsigned char> Buffered() const { return {buffer_.data() + next_, filled_ - next_}; }
  // Takes the first `count` bytes of Buffered().
  void Take(std::size_t count) { next_ += count; }

  // Takes every byte from here that is at most `last` and is not `except`,
  // many at a time, up to the first other byte or the end of the file;
  // returns how many of the bytes taken were `counted` (`counted` must be
  // a byte it takes, not a NUL, which a hole stands for many of).
  std::uint64_t SkipBytesUpTo(unsigned char last, unsigned char except, unsigned char counted);

  // The offset in the file of the byte that Peek returns (after a Peek).
  std::uint64_t Position() const { return base_ + next_; }

 private:
  void Refill();

  PosixFile& file_;
  // Not cleared: only the bytes up to filled_, which a read wrote, are
  // ever looked at, and clearing 64 KiB would cost more than reading a
  // sample.
  std::array<unsigned char, BufferSize> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  std::uint64_t base_ = 0;  // the file offset of buffer_[0]
  std::uint64_t read_ = 0;  // the file offset the next read starts at
  bool atEnd_ = false;
};

}  // namespace Unit2
