#include "core/BufferedByteReader.h"

#include <algorithm>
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

std::uint64_t Low(Bytes16 marks) {
  std::uint64_t half;
  std::memcpy(&half, &marks, sizeof half);
  return half;
}
std::uint64_t High(Bytes16 marks) {
  std::uint64_t half;
  std::memcpy(&half, reinterpret_cast<const unsigned char*>(&marks) + sizeof half, sizeof half);
  return half;
}

bool None(Bytes16 marks) { return (Low(marks) | High(marks)) == 0; }

// Counts of a byte, one per lane, each lane adding at most VectorsPerStep
// a step: emptied into a sum before a lane can pass 255.
constexpr int StepsPerTally = 255 / VectorsPerStep;

// Bytes looked at one by one before the vectors take over.
constexpr std::size_t ShortRunBytes = 8;

std::uint64_t Sum(Bytes16 tally) {
  std::uint64_t sum = 0;
  for (std::size_t lane = 0; lane < VectorBytes; ++lane) sum += tally[lane];
  return sum;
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

std::uint64_t BufferedByteReader::SkipBytesUpTo(unsigned char last, unsigned char except, unsigned char counted) {
  std::uint64_t count = 0;
  const auto skipped = [&](unsigned char byte) { return byte <= last && byte != except; };
  for (;;) {
    if (next_ == filled_) {
      Refill();
      if (filled_ == 0) return count;
    }
    const unsigned char* bytes = buffer_.data();
    // Most runs are short (a blank or a line end between two numbers):
    // their bytes are looked at one by one before any vector is loaded.
    const std::size_t shortEnd = std::min(filled_, next_ + ShortRunBytes);
    for (; next_ < shortEnd && skipped(bytes[next_]); ++next_) {
      if (bytes[next_] == counted) ++count;
    }
    if (next_ < shortEnd) return count;
    Bytes16 tally{};
    int steps = 0;
    while (filled_ - next_ >= StepBytes) {
      const Bytes16 a = Load(bytes + next_);
      const Bytes16 b = Load(bytes + next_ + VectorBytes);
      const Bytes16 c = Load(bytes + next_ + 2 * VectorBytes);
      const Bytes16 d = Load(bytes + next_ + 3 * VectorBytes);
      if (!None(Stops(a, last, except) | Stops(b, last, except) | Stops(c, last, except) | Stops(d, last, except))) {
        break;
      }
      // A match compares as all ones, -1 in its lane: subtracting adds 1.
      tally -= static_cast<Bytes16>(a == counted) + static_cast<Bytes16>(b == counted) +
               static_cast<Bytes16>(c == counted) + static_cast<Bytes16>(d == counted);
      if (++steps == StepsPerTally) {
        count += Sum(tally);
        tally = Bytes16{};
        steps = 0;
      }
      next_ += StepBytes;
    }
    if (steps > 0) count += Sum(tally);
    for (; next_ < filled_ && skipped(bytes[next_]); ++next_) {
      if (bytes[next_] == counted) ++count;
    }
    if (next_ < filled_) return count;
  }
}

}  // namespace Unit2
