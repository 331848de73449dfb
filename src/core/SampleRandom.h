// The random numbers of the generated samples: xoshiro256** seeded through
// splitmix64, both written here in 64-bit unsigned arithmetic, so that a
// seed gives the same sequence with every compiler, library and CPU (the
// language fixes its engines' sequences, but not its distributions').
#pragma once

#include <array>
#include <cstdint>

namespace Unit2 {

class SampleRandom {
 public:
  // One sequence per (seed, stream): a class shares the seed, each student
  // has a stream of its own, so a student's sample does not depend on how
  // many others are generated with it.
  SampleRandom(std::uint64_t seed, std::uint64_t stream);

  std::uint64_t Next();
  // Uniform in [0, bound), bound > 0: draws above the largest multiple of
  // bound are drawn again, so no value is favoured.
  std::uint64_t Below(std::uint64_t bound);

 private:
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace Unit2
