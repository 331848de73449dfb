// The integer extended arithmetic against the x87's, operation by operation:
// the hard cases of rounding written out, then seeded random operands whose
// significands are drawn from the shapes that reach every rounding branch
// (powers of two, all ones, short significands whose products tie, exact
// halves at a chosen bit). Only where the hardware has the format.
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Extended.h"

using namespace Unit2;

namespace {

#if defined(DESCSTAT_HAS_HARDWARE_EXTENDED) && defined(__SIZEOF_INT128__)

// 65536 random operands or pairs for each test that draws them, on top of its written-out cases.
constexpr int RandomCases = 1 << 16;
constexpr std::uint64_t Seed = 20240614;
constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

// (-1)^negative * significand * 2^(exponent - 63), the significand's leading 1 in bit 63.
struct Parts {
  bool negative;
  // Zero stands for a signed zero whatever the exponent says, so {true, 0, 0} is -0. For other
  // values bit 63 is set: TopBit with exponent 0 is 2^63 * 2^-63 = 1.
  std::uint64_t significand;
  int exponent;
};

SoftExtended Soft(const Parts& p) { return SoftExtended::FromParts(p.negative, p.significand, p.exponent); }

// Exact at each step: the format's 64-bit significand holds any uint64, and ldexp only moves the
// exponent. The sign comes last, so a zero significand can still become -0.
long double Hard(const Parts& p) {
  const long double magnitude = std::ldexp(static_cast<long double>(p.significand), p.exponent - 63);
  return p.negative ? -magnitude : magnitude;
}

long double Hard(const SoftExtended& x) {
  // Zeros are handled first, so the exponent of a zero is never relied on.
  if (x.Significand() == 0) return x.Negative() ? -0.0L : 0.0L;
  return Hard(Parts{x.Negative(), x.Significand(), x.Exponent()});
}

// Prints the significand as an integer with the matching power of two, so the text gives the
// operand exactly: 1 appears as +0x8000000000000000p-63.
std::string Describe(const Parts& p) {
  std::ostringstream text;
  text << (p.negative ? "-" : "+") << "0x" << std::hex << p.significand << std::dec << "p" << p.exponent - 63;
  return text.str();
}

// The sign bits are compared as well because +0 == -0 holds. A NaN on either side counts as a
// difference, since it equals nothing.
bool SameValue(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

// Collects the cases where the two differ, and reports the first few.
class Differences {
 public:
  void Check(bool same, const std::string& operands) {
    if (same) return;
    // Counts each difference but keeps the text of the first eight only, so a broken operation
    // does not flood the report.
    if (++count_ <= ShownCases) examples_ += "\n  " + operands;
  }
  int Count() const { return count_; }
  const std::string& Examples() const { return examples_; }

 private:
  static constexpr int ShownCases = 8;
  int count_ = 0;
  std::string examples_;
};

// A macro, so that a failure is reported at the line of the test that uses it.
#define EXPECT_NO_DIFFERENCES(differences) \
  EXPECT_EQ((differences).Count(), 0) << "first differing operands:" << (differences).Examples()

// Seeded operands in the shapes that decide roundings.
class Operands {
 public:
  std::uint64_t Bits() { return engine_(); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool Coin() { return (engine_() & 1) != 0; }

  // Each shape has bit 63 set, so the result is never zero and needs no normalizing. Draws 6 and 7
  // both reach the default, which makes a quarter of the significands plain random bits.
  std::uint64_t Significand() {
    switch (Between(0, 7)) {
      case 0:
        return TopBit;  // a power of two
      case 1:
        return AllOnes;  // just below the next one
      case 2:
        return TopBit | (Bits() & 0xf);  // a few units above a power of two
      case 3:
        return AllOnes - (Bits() & 0xf);  // a few units below one
      case 4:
        // The 33-bit number has its first and last bits set. The product of two such numbers is
        // odd and has 65 or 66 bits; with 65, the one bit that must be dropped is a 1, an exact
        // tie.
        return ((Bits() >> 31) | (std::uint64_t{1} << 32) | 1) << 31;  // 33 bits, odd: products tie
      case 5: {                                                        // exactly half at a random bit
        const int bit = Between(0, 62);
        const std::uint64_t below = (std::uint64_t{1} << bit) - 1;
        // Keeps random bits above the chosen one, sets that bit and clears those below. With bit
        // 10 the low eleven bits are 0x400, exactly the tie when a double drops them.
        return ((Bits() | TopBit) & ~below & ~(std::uint64_t{1} << bit)) | (std::uint64_t{1} << bit);
      }
      default:
        return Bits() | TopBit;
    }
  }

  // Both exponent bounds are inclusive. The braces fix the order of the draws: sign, significand,
  // exponent. Without `maybeNegative` no coin is drawn at all, which shifts the rest of the
  // sequence.
  Parts Value(int lowExponent, int highExponent, bool maybeNegative = true) {
    return {maybeNegative && Coin(), Significand(), Between(lowExponent, highExponent)};
  }

 private:
  // Each Operands object starts from the same seed, so a failure comes back on the next run. The
  // engine's output is fixed by the standard, but the distribution in Between is not, so another
  // standard library may draw other operands.
  std::mt19937_64 engine_{Seed};
};

// --- The binary operations ---------------------------------------------------

struct BinaryCase {
  const char* what;
  Parts a;
  Parts b;
};

using SoftBinary = std::function<SoftExtended(SoftExtended, SoftExtended)>;
using HardBinary = std::function<long double(long double, long double)>;

// Runs the written cases first, then the random ones, through the same check. Each operand pair is
// built once as SoftExtended and once as long double, and the soft result is converted to long
// double for the comparison, a conversion that loses nothing.
Differences CompareBinary(const SoftBinary& soft, const HardBinary& hard, const std::vector<BinaryCase>& hardCases,
                          const std::function<BinaryCase(Operands&)>& random) {
  Differences differences;
  auto check = [&](const BinaryCase& c) {
    differences.Check(SameValue(Hard(soft(Soft(c.a), Soft(c.b))), hard(Hard(c.a), Hard(c.b))),
                      std::string(c.what) + ": " + Describe(c.a) + ", " + Describe(c.b));
  };
  for (const BinaryCase& c : hardCases) check(c);
  Operands operands;
  for (int i = 0; i < RandomCases; ++i) check(random(operands));
  return differences;
}

constexpr Parts One{false, TopBit, 0};
constexpr Parts MinusOne{true, TopBit, 0};
constexpr Parts OddAboveOne{false, TopBit | 1, 0};  // 1 + 2^-63, its last bit set
constexpr Parts LargestBelowTwo{false, AllOnes, 0};
constexpr Parts HalfUnitOfOne{false, TopBit, -64};  // half the last place of 1
// Below 1 the spacing halves to 2^-64, so 1 - 2^-65 lies exactly between two neighbours; the next
// constant lies just past that tie.
constexpr Parts QuarterUnitOfOne{false, TopBit, -65};
constexpr Parts JustAboveQuarterUnit{false, TopBit | 1, -65};
// Lies wholly below the last place of 1 and so can influence a sum only as dropped bits.
constexpr Parts FarBelowOne{false, TopBit | 0x5, -200};

// Operands far apart, close, or one place apart decide the alignment.
BinaryCase RandomSumOperands(Operands& operands) {
  // At distance 63 the leading bit of b falls on the last place of a, at 64 on the first dropped
  // bit, and further out only below it. The values around 128 go past twice the significand's
  // width.
  static constexpr int Distances[] = {0, 1, 2, 3, 62, 63, 64, 65, 66, 126, 127, 128, 129};
  const Parts a = operands.Value(-40, 40);
  Parts b = operands.Value(0, 0);
  // The other half of the draws runs from -70 to 70; a negative distance makes b the larger
  // operand, so both orders are tried.
  const int distance = operands.Coin() ? Distances[operands.Between(0, static_cast<int>(std::size(Distances)) - 1)]
                                       : operands.Between(-70, 70);
  // Replaces the placeholder exponent 0 that b was drawn with.
  b.exponent = a.exponent - distance;
  return {"random", a, b};
}

TEST(SoftExtendedMatchesX87, Add) {
  // In numbers: 1 + 2^-64 is halfway between 1 and 1 + 2^-63 and goes to the even 1. From the odd
  // 1 + 2^-63 the same addend rounds up to 1 + 2^-62. The largest value below 2 has an odd last
  // bit too, so its tie carries through all 64 bits to 2.
  const std::vector<BinaryCase> cases = {
      {"tie at the 65th bit, to the even neighbour below", One, HalfUnitOfOne},
      {"tie at the 65th bit, odd rounds up", OddAboveOne, HalfUnitOfOne},
      {"tie carries into a new binade", LargestBelowTwo, HalfUnitOfOne},
      {"above the tie by sticky bits only", OddAboveOne, {false, TopBit | 1, -64}},
      {"just above a power of two, rounds back to it", One, FarBelowOne},
      {"exact cancellation is +0", MinusOne, One},
      {"two negative zeros", {true, 0, 0}, {true, 0, 0}},
      {"a zero and a value", {true, 0, 0}, OddAboveOne},
  };
  const Differences d = CompareBinary([](SoftExtended a, SoftExtended b) { return a + b; },
                                      [](long double a, long double b) { return a + b; }, cases, RandomSumOperands);
  EXPECT_NO_DIFFERENCES(d);
}

TEST(SoftExtendedMatchesX87, Subtract) {
  // 1 - 2^-65 is a tie between 1 - 2^-64 and 1 and goes to 1; a slightly larger subtrahend gives 1
  // - 2^-64. Subtracting 1 from 1 + 2^-63 leaves a single bit, which has to move up 63 places to
  // become the leading one.
  const std::vector<BinaryCase> cases = {
      {"just below a power of two, a tie that rounds up to it", One, QuarterUnitOfOne},
      {"just below a power of two, above the tie", One, JustAboveQuarterUnit},
      {"just below a power of two, dropped bits only", One, FarBelowOne},
      {"the largest value below two less a half unit", LargestBelowTwo, HalfUnitOfOne},
      {"massive cancellation", OddAboveOne, One},
      {"x - x is +0", OddAboveOne, OddAboveOne},
      {"-0 - +0 is -0", {true, 0, 0}, {false, 0, 0}},
  };
  const Differences d = CompareBinary([](SoftExtended a, SoftExtended b) { return a - b; },
                                      [](long double a, long double b) { return a - b; }, cases, RandomSumOperands);
  EXPECT_NO_DIFFERENCES(d);
}

// Exponents within 300 of zero keep products and quotients far inside the format's range, so
// overflow and subnormal results are not part of these comparisons. The significands are never
// zero, so neither is a random divisor.
BinaryCase RandomProductOperands(Operands& operands) {
  return {"random", operands.Value(-300, 300), operands.Value(-300, 300)};
}

TEST(SoftExtendedMatchesX87, Multiply) {
  // 3 * (1 + 2^-63) = 3 + 2^-62 + 2^-63 and (1 + 2^-32)^2 = 1 + 2^-31 + 2^-64
  // have 65 bits, the last one set: exact ties, to the odd and the even side.
  const Parts ThirtyThreeBits{false, ((std::uint64_t{1} << 32) + 1) << 31, 0};
  // Between 2 and 4 the last place is 2^-62, so 3 + 2^-62 is odd and its tie rounds up to 3 +
  // 2^-61. Between 1 and 2 the last place is 2^-63, so 1 + 2^-31 is even and the remaining 2^-64
  // is dropped.
  const std::vector<BinaryCase> cases = {
      {"tie, odd: up", {false, 0xc000000000000000, 1}, OddAboveOne},
      {"tie, even: down", ThirtyThreeBits, ThirtyThreeBits},
      {"the largest significand squared", LargestBelowTwo, LargestBelowTwo},
      {"a negative zero", {true, 0, 0}, OddAboveOne},
  };
  const Differences d = CompareBinary([](SoftExtended a, SoftExtended b) { return a * b; },
                                      [](long double a, long double b) { return a * b; }, cases, RandomProductOperands);
  EXPECT_NO_DIFFERENCES(d);
}

TEST(SoftExtendedMatchesX87, Divide) {
  // 100 has seven bits, so a shift by 57 brings its leading 1 to bit 63 and exponent 6 restores
  // the value. A quotient of two significands lies between 1/2 and 2, and the second and third
  // cases sit near those ends. The exact one is 1.5 / (1.5 * 2^-5) = 32.
  const std::vector<BinaryCase> cases = {
      {"100/99, the correction factor", {false, 100ull << 57, 6}, {false, 99ull << 57, 6}},
      {"a quotient just below two", LargestBelowTwo, OddAboveOne},
      {"a quotient just above one half", OddAboveOne, LargestBelowTwo},
      {"an exact quotient", {false, 0xc000000000000000, 0}, {false, 0xc000000000000000, -5}},
      {"zero divided", {false, 0, 0}, MinusOne},
  };
  const Differences d = CompareBinary([](SoftExtended a, SoftExtended b) { return a / b; },
                                      [](long double a, long double b) { return a / b; }, cases, RandomProductOperands);
  EXPECT_NO_DIFFERENCES(d);
}

// --- The unary operations ----------------------------------------------------

template <typename Same>
Differences CompareUnary(const std::vector<Parts>& hardCases, const std::function<Parts(Operands&)>& random,
                         Same same) {
  // `same` makes the whole comparison itself, so results that are doubles or integers can share
  // this loop with long double ones.
  Differences differences;
  for (const Parts& p : hardCases) differences.Check(same(p), Describe(p));
  Operands operands;
  for (int i = 0; i < RandomCases; ++i) {
    const Parts p = random(operands);
    differences.Check(same(p), Describe(p));
  }
  return differences;
}

TEST(SoftExtendedMatchesX87, SquareRoot) {
  const std::vector<Parts> cases = {
      {false, 0, 0},
      {true, 0, 0},
      One,
      LargestBelowTwo,
      {false, TopBit, 1},
      {false, AllOnes, 1},
      {false, 0xc000000000000000, 2},
      {false, TopBit | 1, -1},
      {false, 0xd3fa0d2c6a4f0000, 9},
  };
  // Random operands are non-negative because the root of a negative number is NaN, which never
  // compares as the same value. The written cases still include -0, whose root is -0.
  const Differences d = CompareUnary(
      cases, [](Operands& o) { return o.Value(-400, 400, false); },
      [](const Parts& p) { return SameValue(Hard(Sqrt(Soft(p))), std::sqrt(Hard(p))); });
  EXPECT_NO_DIFFERENCES(d);
}

// The double's last place is 2^-11 of the significand's for a normal
// double, larger below 2^-1022; beyond 2^1024 - 2^970 lies infinity.
TEST(SoftExtendedMatchesX87, RoundToDouble) {
  // 53 ones followed by eleven zeros. Those eleven bits are what a normal double drops, so 0x400
  // added to them is the exact tie and 0x3ff is just below it.
  const std::uint64_t LargestDoubleSignificand = ~std::uint64_t{0} << 11;
  const std::vector<Parts> cases = {
      {false, LargestDoubleSignificand | 0x3ff, 1023},  // below the tie: the largest double
      {false, LargestDoubleSignificand | 0x400, 1023},  // the tie above it: to infinity
      {true, LargestDoubleSignificand | 0x400, 1023},
      {false, TopBit | 0x400, 0},  // tie, even: down
      {false, TopBit | 0xc00, 0},  // tie, odd: up
      {false, AllOnes, 0},         // carries into 2
      {false, AllOnes, -1023},     // carries into the smallest normal
      {false, TopBit, -1075},      // half the smallest subnormal: to 0
      {false, TopBit | 1, -1075},  // above it: the smallest subnormal
      {false, TopBit, -1090},
      {true, 0, 0},
  };
  const Differences d = CompareUnary(
      cases,
      [](Operands& o) {
        // One third of the draws each for normal doubles, for the subnormal region down past the
        // smallest one at 2^-1074, and for the overflow limit. A single wide range would seldom
        // reach the two ends.
        switch (o.Between(0, 2)) {
          case 0:
            return o.Value(-1022, 1023);
          case 1:
            return o.Value(-1080, -1018);  // subnormal doubles
          default:
            return o.Value(1018, 1026);  // the largest doubles and beyond
        }
      },
      [](const Parts& p) {
        // Comparing the bits tells -0 from +0, which == would not.
        return std::bit_cast<std::uint64_t>(static_cast<double>(Soft(p))) ==
               std::bit_cast<std::uint64_t>(static_cast<double>(Hard(p)));
      });
  EXPECT_NO_DIFFERENCES(d);
}

TEST(SoftExtendedMatchesX87, RoundToInteger) {
  const std::vector<Parts> cases = {
      {false, 0, 0},
      {false, TopBit, -1},             // 0.5: to 0
      {false, 0xc000000000000000, 0},  // 1.5: to 2
      {false, 0xa000000000000000, 1},  // 2.5: to 2
      {false, TopBit | 1, -1},         // just above 0.5
      {false, AllOnes, -2},            // just below 0.5
      {false, AllOnes, 62},            // 2^63 - 0.5: to 2^63
      {false, AllOnes, 63},            // 2^64 - 1
      {false, TopBit, -3},
  };
  // The result is an unsigned 64-bit integer, so the operands are non-negative and the exponent
  // stops at 63, which keeps values below 2^64. nearbyint follows the current rounding mode, by
  // default to nearest with ties to even: 2.5 goes to 2.
  const Differences d = CompareUnary(
      cases, [](Operands& o) { return o.Value(-3, 63, false); },
      [](const Parts& p) { return RoundToInteger(Soft(p)) == static_cast<std::uint64_t>(std::nearbyint(Hard(p))); });
  EXPECT_NO_DIFFERENCES(d);
}

TEST(SoftExtendedMatchesX87, BinaryExponent) {
  // Zero is left out because ilogb has no real exponent to return for it. The range stays inside
  // the format's normal exponents.
  const Differences d = CompareUnary(
      {One, LargestBelowTwo, {true, TopBit, -16000}}, [](Operands& o) { return o.Value(-16000, 16000); },
      [](const Parts& p) { return BinaryExponent(Soft(p)) == std::ilogb(Hard(p)); });
  EXPECT_NO_DIFFERENCES(d);
}

TEST(SoftExtendedMatchesX87, Compare) {
  // The largest value below 2 has a larger significand than 2 itself, so exponents must decide
  // before significands. For two negatives the order turns round: -1 is greater than a value near
  // -2.
  const std::vector<BinaryCase> cases = {
      {"+0 and -0", {false, 0, 0}, {true, 0, 0}},
      {"-0 and a value", {true, 0, 0}, One},
      {"a negative value and +0", MinusOne, {false, 0, 0}},
      {"one unit apart", One, OddAboveOne},
      {"one binade apart, the smaller significand larger", LargestBelowTwo, {false, TopBit, 1}},
      {"negatives", MinusOne, {true, AllOnes, 0}},
  };
  Differences differences;
  auto check = [&](const BinaryCase& c) {
    const SoftExtended a = Soft(c.a);
    const SoftExtended b = Soft(c.b);
    const bool same = (a < b) == (Hard(c.a) < Hard(c.b)) && (b < a) == (Hard(c.b) < Hard(c.a)) &&
                      (a == b) == (Hard(c.a) == Hard(c.b));
    differences.Check(same, std::string(c.what) + ": " + Describe(c.a) + ", " + Describe(c.b));
  };
  for (const BinaryCase& c : cases) check(c);
  Operands operands;
  for (int i = 0; i < RandomCases; ++i) {
    const Parts a = operands.Value(-3, 3);
    Parts b = a;
    // Independent draws would hardly ever be equal or adjacent, so three of the four choices
    // derive b from a: the same value, one unit away, or the opposite sign.
    switch (operands.Between(0, 3)) {
      case 0:
        break;
      case 1:
        // AllOnes + 1 would wrap to 0, which stands for zero and not for a neighbour, so that
        // significand steps down instead.
        b.significand = b.significand == AllOnes ? b.significand - 1 : b.significand + 1;
        break;
      case 2:
        b.negative = !b.negative;
        break;
      default:
        b = operands.Value(-3, 3);
    }
    check({"random", a, b});
  }
  EXPECT_NO_DIFFERENCES(differences);
}

// Every int64 and every finite double is exact in both.
TEST(SoftExtendedMatchesX87, FromInt64AndDouble) {
  Differences differences;
  auto checkInteger = [&](std::int64_t n) {
    differences.Check(SameValue(Hard(SoftExtended(n)), static_cast<long double>(n)), "int64 " + std::to_string(n));
  };
  auto checkDouble = [&](double x) {
    std::ostringstream text;
    text << "double " << std::hexfloat << x;
    differences.Check(SameValue(Hard(SoftExtended(x)), static_cast<long double>(x)), text.str());
  };
  // The minimum is -2^63, whose magnitude does not fit in an int64, so it cannot be converted by
  // simply negating it.
  for (const std::int64_t n : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1},
                               std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
    checkInteger(n);
  for (const double x : {0.0, -0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                         std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()})
    checkDouble(x);
  Operands operands;
  for (int i = 0; i < RandomCases; ++i) {
    // The random shift gives integers of all lengths; without it nearly all would use the top few
    // bits. A shift by 63 leaves 0 or 1.
    checkInteger(static_cast<std::int64_t>(operands.Bits() >> operands.Between(0, 63)) * (operands.Coin() ? -1 : 1));
    std::uint64_t bits = operands.Bits();
    // Clears the eleven exponent bits and keeps sign and fraction. Random bits alone would do so
    // about once in 2048 draws.
    if (operands.Between(0, 3) == 0) bits &= ~(std::uint64_t{0x7ff} << 52);  // subnormal or zero
    const double x = std::bit_cast<double>(bits);
    // Random bits can also form infinities and NaNs, which this test leaves out; a NaN would count
    // as a difference even if both sides had it.
    if (std::isfinite(x)) checkDouble(x);
  }
  EXPECT_NO_DIFFERENCES(differences);
}

#else

// Leaves a visible skipped test in the results, so the absence of the comparisons is not mistaken
// for a pass.
TEST(SoftExtendedMatchesX87, NeedsTheX87) { GTEST_SKIP() << "no hardware extended format on this CPU"; }

#endif

}  // namespace
