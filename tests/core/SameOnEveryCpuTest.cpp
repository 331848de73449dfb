// The moments and the texts of many seeded samples, folded into one digest
// that every CPU must reproduce: x86 with the x87, x86 with the integer
// extended arithmetic, and arm64 under emulation. A difference in any last
// bit or any digit changes it.
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "core/FormatFixed.h"
#include "core/Moments.h"
#include "core/Unit2.h"

using namespace Unit2;

namespace {

constexpr std::uint64_t Seed = 70;
constexpr int Samples = 2000;
constexpr int FormattedValues = 20000;
// Magnitudes up to 46340, where the squares of the values fit 32 bits.
constexpr std::int64_t Spreads[] = {10, 100, 1000, 46340};

// FNV-1a over 64-bit words and over the characters of texts.
class Digest {
 public:
  void Add(std::uint64_t word) {
    for (int byte = 0; byte < 8; ++byte) AddByte(static_cast<unsigned char>(word >> (8 * byte)));
  }
  void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
  void Add(const std::string& text) {
    for (const char c : text) AddByte(static_cast<unsigned char>(c));
    AddByte(0);
  }
  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t Offset = 0xcbf29ce484222325;
  static constexpr std::uint64_t Prime = 0x100000001b3;
  void AddByte(unsigned char byte) { value_ = (value_ ^ byte) * Prime; }
  std::uint64_t value_ = Offset;
};

// The engine's sequence is fixed by the language; the distributions are
// not, so values are taken from its raw output.
std::int64_t Uniform(std::mt19937_64& engine, std::int64_t low, std::int64_t high) {
  return low + static_cast<std::int64_t>(engine() % static_cast<std::uint64_t>(high - low + 1));
}

TEST(SameOnEveryCpu, MomentsAndTheirTextsOfSeededSamples) {
  std::mt19937_64 engine(Seed);
  Digest digest;
  for (int s = 0; s < Samples; ++s) {
    const std::int64_t spread = Spreads[engine() % std::size(Spreads)];
    const std::int64_t low = engine() % 2 == 0 ? 0 : -spread;
    Unit2::Grid grid{};
    for (auto& row : grid)
      for (std::int32_t& x : row) x = static_cast<std::int32_t>(Uniform(engine, low, spread));
    const Moments m = ComputeMoments(grid);
    digest.Add(m.Mean);
    digest.Add(m.Variance);
    digest.Add(m.StdDev);
    digest.Add(FormatFixed(m.Mean, 3, 3));
    digest.Add(FormatFixed(m.Variance, 3, 4));
    digest.Add(FormatFixed(m.StdDev, 3, 4));
  }
  EXPECT_EQ(digest.Value(), 0x1748ab9359f1a22eu);
}

// Doubles of every binade from 2^-60 to 2^119, with 0 to 6 decimals, and
// the tables' relative frequencies and densities.
TEST(SameOnEveryCpu, FixedPointTexts) {
  std::mt19937_64 engine(Seed);
  Digest digest;
  for (int i = 0; i < FormattedValues; ++i) {
    const auto exponent = static_cast<std::uint64_t>(Uniform(engine, 1023 - 60, 1023 + 119));
    const std::uint64_t bits = (engine() >> 12) | (exponent << 52) | (engine() % 2) << 63;
    digest.Add(FormatFixed(std::bit_cast<double>(bits), 0, static_cast<int>(engine() % 7)));
  }
  for (int count = 0; count <= Unit2::SampleSize; ++count) {
    digest.Add(FormatFixed(count / 100.0, 1, 2));
    digest.Add(FormatFixed(count / 40.0, 1, 3));
  }
  EXPECT_EQ(digest.Value(), 0x4b6871fe0a432d23u);
}

}  // namespace
