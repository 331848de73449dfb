// Numbers that no one outside the process can foretell, without asking the
// kernel each time: a keyed hash of the caller's inputs under a key that
// the kernel draws once per process. Different inputs give independent,
// unpredictable numbers to whoever does not hold the key, which never leaves
// the process's memory; equal inputs give equal numbers.
#pragma once

#include <cstdint>

namespace Unit2 {

std::uint64_t SecretHash(std::uint64_t first, std::uint64_t second, std::uint64_t third);

// The keyed hash itself, SipHash-2-4 of the three words taken as 24 bytes,
// each word's low byte first, under the key (k0, k1), whose bytes are taken
// the same way: SecretHash is this under the process's key.
std::uint64_t SipHash24(std::uint64_t k0, std::uint64_t k1, std::uint64_t first, std::uint64_t second,
                        std::uint64_t third);

}  // namespace Unit2
