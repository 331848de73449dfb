#include "core/ProcessSecret.h"

#include <array>
#include <bit>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

namespace Unit2 {

namespace {

constexpr std::uint64_t NanosecondsPerSecond = 1000000000;

struct Key {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
};

// Drawn at the first call, from the kernel, which needs no descriptor
// (there may be none left); the clocks and the process number when it has
// none to give yet, as early in a boot.
Key DrawKey() {
  std::array<std::uint64_t, 2> words{};
  if (::getrandom(words.data(), sizeof words, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof words)) {
    timespec monotonic{};
    timespec real{};
    ::clock_gettime(CLOCK_MONOTONIC, &monotonic);
    ::clock_gettime(CLOCK_REALTIME, &real);
    words[0] = static_cast<std::uint64_t>(monotonic.tv_nsec) ^ (static_cast<std::uint64_t>(::getpid()) << 32);
    words[1] =
        static_cast<std::uint64_t>(real.tv_sec) * NanosecondsPerSecond + static_cast<std::uint64_t>(real.tv_nsec);
  }
  return {words[0], words[1]};
}

// SipHash-2-4 of three words: two compression rounds a word, four to finish.
constexpr int CompressionRounds = 2;
constexpr int FinalRounds = 4;
constexpr std::uint64_t InitialV0 = 0x736f6d6570736575;  // "somepseudorandomlygeneratedbytes"
constexpr std::uint64_t InitialV1 = 0x646f72616e646f6d;
constexpr std::uint64_t InitialV2 = 0x6c7967656e657261;
constexpr std::uint64_t InitialV3 = 0x7465646279746573;
constexpr std::uint64_t MessageBytes = 24;
constexpr int LengthShift = 56;  // the message length goes in the last word's top byte
constexpr std::uint64_t FinalMark = 0xff;

struct State {
  std::uint64_t v0, v1, v2, v3;

  void Round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }
  void Absorb(std::uint64_t word) {
    v3 ^= word;
    for (int i = 0; i < CompressionRounds; ++i) Round();
    v0 ^= word;
  }
};

}  // namespace

std::uint64_t SecretHash(std::uint64_t first, std::uint64_t second, std::uint64_t third) {
  static const Key key = DrawKey();
  return SipHash24(key.k0, key.k1, first, second, third);
}

std::uint64_t SipHash24(std::uint64_t k0, std::uint64_t k1, std::uint64_t first, std::uint64_t second,
                        std::uint64_t third) {
  State state{k0 ^ InitialV0, k1 ^ InitialV1, k0 ^ InitialV2, k1 ^ InitialV3};
  state.Absorb(first);
  state.Absorb(second);
  state.Absorb(third);
  state.Absorb(MessageBytes << LengthShift);
  state.v2 ^= FinalMark;
  for (int i = 0; i < FinalRounds; ++i) state.Round();
  return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

}  // namespace Unit2
