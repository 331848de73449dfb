// The keyed hash behind the temporary files' names: SipHash-2-4 as its
// authors publish it, and the process's own key.
#include <gtest/gtest.h>

#include "core/ProcessSecret.h"

namespace {

// The published vector for the key 00 01 .. 0f and the 24-byte message
// 00 01 .. 17, the one message length the hash takes.
TEST(ProcessSecret, TheHashIsSipHash24) {
  constexpr std::uint64_t KeyLow = 0x0706050403020100, KeyHigh = 0x0f0e0d0c0b0a0908;
  EXPECT_EQ(Unit2::SipHash24(KeyLow, KeyHigh, 0x0706050403020100, 0x0f0e0d0c0b0a0908, 0x1716151413121110),
            0xb8ad50c6f649af94u);
}

TEST(ProcessSecret, OneKeyForTheProcessAndEachInputItsOwnNumber) {
  EXPECT_EQ(Unit2::SecretHash(1, 2, 3), Unit2::SecretHash(1, 2, 3));
  EXPECT_NE(Unit2::SecretHash(1, 2, 3), Unit2::SecretHash(1, 2, 4));
  EXPECT_NE(Unit2::SecretHash(1, 2, 3), Unit2::SipHash24(0, 0, 1, 2, 3));  // not the zero key
}

}  // namespace
