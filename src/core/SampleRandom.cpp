#include "core/SampleRandom.h"

#include <limits>

namespace Unit2 {

namespace {

// splitmix64: a Weyl sequence with the golden-ratio increment through a
// mixing function; it turns any seed, zero included, into well-spread words.
constexpr std::uint64_t GoldenIncrement = 0x9E3779B97F4A7C15;

std::uint64_t SplitMix64(std::uint64_t& x) {
  x += GoldenIncrement;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Streams are spread over the seeds' space by an odd multiplier, so that
// (seed, stream) and (seed', stream') meet only by a 64-bit coincidence.
constexpr std::uint64_t StreamMultiplier = 0xD1B54A32D192ED03;

}  // namespace

SampleRandom::SampleRandom(std::uint64_t seed, std::uint64_t stream) {
  std::uint64_t x = seed ^ (stream * StreamMultiplier);
  for (std::uint64_t& word : state_) word = SplitMix64(x);
}

// xoshiro256**.
std::uint64_t SampleRandom::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

std::uint64_t SampleRandom::Below(std::uint64_t bound) {
  // The largest multiple of bound that fits, as max - (2^64 mod bound).
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - (std::numeric_limits<std::uint64_t>::max() % bound + 1) % bound;
  for (;;) {
    const std::uint64_t draw = Next();
    if (draw <= limit) return draw % bound;
  }
}

}  // namespace Unit2
