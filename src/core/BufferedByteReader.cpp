#include "core/BufferedByteReader.h"

#include <cstring>

namespace Unit2 {

namespace {

// Sixteen bytes tested at once, as the compiler's vector types let every
// CPU do it (SSE2 on x86-64, NEON on arm64, plain words elsewhere).
using Bytes16 = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t VectorBytes = sizeof(Bytes16);
// Four vectors a step: their tests are independent, so the processor runs
// them side by side.
constexpr std::size_t VectorsPerStep = 4;
constexpr std::size_t StepBytes = VectorsPerStep * VectorBytes;

Bytes16 Load(const unsigned char* bytes) {
  Bytes16 vector;
  std::memcpy(&vector, bytes, VectorBytes);
  return vector;
}

// All ones in each byte of `vector` that is above `last` or is `except`.
Bytes16 Stops(Bytes16 vector, unsigned char last, unsigned char except) {
  return static_cast<Bytes16>(vector > last) | static_cast<Bytes16>(vector == except);
}

bool None(Bytes16 marks) {
  std::uint64_t halves[2];
  std::memcpy(halves, &marks, sizeof halves);
  return (halves[0] | halves[1]) == 0;
}

}  // namespace

void BufferedByteReader::Refill() {
  next_ = 0;
  filled_ = 0;
  if (atEnd_) return;
  // Stepping over a hole, one NUL byte stands for it.
  if (const std::uint64_t after = file_.DataFrom(read_); after != read_) {
    base_ = read_;
    read_ = after;
    buffer_[0] = 0;
    filled_ = 1;
    return;
  }
  base_ = read_;
  filled_ = file_.ReadSome(buffer_.data(), buffer_.size());
  read_ += filled_;
  atEnd_ = filled_ == 0;
}

void BufferedByteReader::SkipBytesUpTo(unsigned char last, unsigned char except) {
  for (;;) {
    if (next_ == filled_) {
      Refill();
      if (filled_ == 0) return;
    }
    const unsigned char* bytes = buffer_.data();
    while (filled_ - next_ >= StepBytes &&
           None(Stops(Load(bytes + next_), last, except) | Stops(Load(bytes + next_ + VectorBytes), last, except) |
                Stops(Load(bytes + next_ + 2 * VectorBytes), last, except) |
                Stops(Load(bytes + next_ + 3 * VectorBytes), last, except))) {
      next_ += StepBytes;
    }
    while (next_ < filled_ && buffer_[next_] <= last && buffer_[next_] != except) ++next_;
    if (next_ < filled_) return;
  }
}

}  // namespace Unit2
