// The 80-bit extended format (64-bit significand) in integer arithmetic:
// every operation is correctly rounded, to nearest with ties to even, from
// 64-bit integers and one 128-bit product or quotient, so it gives the same
// bits on every CPU and needs no floating-point environment.
//
// A value is (-1)^negative * significand * 2^(exponent - 63), the significand
// holding its leading 1 in bit 63; zero has the significand 0. Every rounding
// goes through RoundUpperHalf: the exact result is first held as a 128-bit
// significand W with its leading 1 in bit 127, plus a sticky flag for bits
// that lie below W's bit 0. The upper 64 bits of W are the result's
// significand; bit 63 of W is the guard bit, bits 62..0 and the flag are the
// sticky bits (with ties to even, the round bit of the textbook scheme folds
// into the sticky ones: only "exactly half" and "above half" differ).
//
// Edges the core never meets: there is no infinity, NaN or subnormal. The
// exponent is an int without bounds, so a result beyond the hardware's 15-bit
// exponent (+-16383) keeps its exact exponent where the x87 would overflow or
// go subnormal. A division by zero, the root of a negative value and an
// infinite or NaN double raise std::domain_error, as a floating-point error.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <stdexcept>

#include "core/UInt128.h"

namespace Unit2 {

class SoftExtended {
 public:
  static constexpr int SignificandBits = 64;

  // Exact: a 64-bit integer fits the 64-bit significand.
  template <std::signed_integral Integer>
  explicit constexpr SoftExtended(Integer value) {
    const std::int64_t wide = value;
    // The magnitude as unsigned: exact for the most negative value too.
    const std::uint64_t magnitude = wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
    *this = FromParts(wide < 0, magnitude, SignificandBits - 1);
  }

  // Exact: a double's 53 bits fit, and its subnormals are normal here.
  explicit constexpr SoftExtended(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> DoubleFractionBits) & DoubleExponentMask);
    const std::uint64_t fraction = bits & (DoubleImplicitBit - 1);
    if (field == DoubleExponentMask) throw std::domain_error("an infinite or NaN value in extended arithmetic");
    if (field == 0) {  // zero or subnormal: fraction * 2^-1074
      *this = FromParts(negative, fraction, DoubleMinExponent - DoubleFractionBits + SignificandBits - 1);
      return;
    }
    *this = FromParts(negative, fraction | DoubleImplicitBit,
                      field - DoubleExponentBias + SignificandBits - 1 - DoubleFractionBits);
  }

  // (-1)^negative * magnitude * 2^(exponent - 63), exactly; any magnitude.
  static constexpr SoftExtended FromParts(bool negative, std::uint64_t magnitude, int exponent) {
    SoftExtended x = Zero(negative);
    if (magnitude == 0) return x;
    const int shift = std::countl_zero(magnitude);
    x.significand_ = magnitude << shift;
    x.exponent_ = exponent - shift;
    return x;
  }

  constexpr bool Negative() const { return negative_; }
  constexpr std::uint64_t Significand() const { return significand_; }
  // The binary exponent e with 2^e <= |x| < 2^(e+1); only for x != 0.
  constexpr int Exponent() const { return exponent_; }

  // Rounded to the nearest double, ties to even: 53 bits for a normal
  // double, fewer for a subnormal one, infinity beyond the largest.
  explicit constexpr operator double() const {
    if (significand_ == 0) return negative_ ? -0.0 : 0.0;
    const std::uint64_t sign = std::uint64_t{negative_} << 63;
    if (exponent_ > DoubleMaxExponent) return std::bit_cast<double>(sign | DoubleInfinityBits);
    // Below 2^-1022 the double's last place stays 2^-1074: fewer bits kept.
    const int below = exponent_ < DoubleMinExponent ? DoubleMinExponent - exponent_ : 0;
    const std::uint64_t kept = ShiftRightRounded(significand_, SignificandBits - 1 - DoubleFractionBits + below);
    // The implicit bit (2^52) of `kept` adds one to the exponent field, and a
    // rounding carry to 2^53 adds one more: both land where they belong, and
    // 2^1024 lands on infinity's bits.
    const std::uint64_t field = below != 0 ? 0 : static_cast<std::uint64_t>(exponent_ + DoubleExponentBias - 1);
    return std::bit_cast<double>(sign | ((field << DoubleFractionBits) + kept));
  }

  friend constexpr SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) { return Add(a, b, false); }
  friend constexpr SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) { return Add(a, b, true); }

  friend constexpr SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0 || b.significand_ == 0) return Zero(negative);
    // Two significands in [2^63, 2^64): the exact product is in [2^126, 2^128).
    const UInt128 product = UInt128{a.significand_} * b.significand_;
    const int carry = static_cast<int>(product >> 127);
    return Rounded(negative, a.exponent_ + b.exponent_ + carry, product << (1 - carry), false);
  }

  friend constexpr SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    if (b.significand_ == 0) throw std::domain_error("a division by zero in extended arithmetic");
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0) return Zero(negative);
    // The dividend is shifted so that the quotient q has exactly 64 bits:
    // a/b in [1, 2) takes 2^63, a/b in (1/2, 1) takes 2^64.
    const int lower = a.significand_ < b.significand_ ? 1 : 0;
    const UInt128 dividend = UInt128{a.significand_} << (SignificandBits - 1 + lower);
    const auto quotient = static_cast<std::uint64_t>(dividend / b.significand_);
    const auto remainder = static_cast<std::uint64_t>(dividend % b.significand_);
    // The exact quotient is q + r/b: the guard bit says r/b >= 1/2. It is
    // never exactly 1/2: a/b = (2q + 1) / 2 would make the 65-bit odd 2q + 1
    // a factor of the 64-bit a. So every inexact quotient has its sticky
    // bit set, and a guard bit always means above half.
    const bool guard = (UInt128{remainder} << 1) >= b.significand_;
    const UInt128 wide = (UInt128{quotient} << 64) | (UInt128{guard} << 63) | UInt128{remainder != 0};
    return Rounded(negative, a.exponent_ - b.exponent_ - lower, wide, false);
  }

  friend constexpr SoftExtended Sqrt(const SoftExtended& x) {
    if (x.significand_ == 0) return x;
    if (x.negative_) throw std::domain_error("the square root of a negative value in extended arithmetic");
    // With an even exponent 2k, x = s * 2^(2k - 63) and the root is
    // sqrt(s * 2^63) * 2^(k - 63); an odd exponent lends one factor 2 to the
    // significand. Either way N is in [2^126, 2^128) and its root r in
    // [2^63, 2^64).
    const int odd = x.exponent_ & 1;
    const UInt128 n = UInt128{x.significand_} << (SignificandBits - 1 + odd);
    const std::uint64_t root = FloorSqrt(n);
    // The exact root is r + f, 0 <= f < 1, and N - r^2 = 2rf + f^2. It is
    // above r + 1/2 exactly when N - r^2 > r (N is an integer, so never
    // equal to (r + 1/2)^2): that is the guard bit; no tie can occur, so
    // every inexact root has its sticky bit set.
    const UInt128 remainder = n - UInt128{root} * root;
    const bool guard = remainder > root;
    const UInt128 wide = (UInt128{root} << 64) | (UInt128{guard} << 63) | UInt128{remainder != 0};
    return Rounded(false, (x.exponent_ - odd) / 2, wide, false);
  }

  // The binary exponent that scaling by powers of ten reads; x != 0.
  friend constexpr int BinaryExponent(const SoftExtended& x) { return x.exponent_; }

  // The nearest integer, ties to even; for 0 <= x < 2^64.
  friend constexpr std::uint64_t RoundToInteger(const SoftExtended& x) {
    if (x.significand_ == 0) return 0;
    return ShiftRightRounded(x.significand_, SignificandBits - 1 - x.exponent_);
  }

  friend constexpr bool operator==(const SoftExtended& a, const SoftExtended& b) {
    if (a.significand_ == 0 || b.significand_ == 0) return a.significand_ == b.significand_;  // -0 == +0
    return a.negative_ == b.negative_ && a.exponent_ == b.exponent_ && a.significand_ == b.significand_;
  }

  friend constexpr bool operator<(const SoftExtended& a, const SoftExtended& b) {
    const bool aZero = a.significand_ == 0;
    const bool bZero = b.significand_ == 0;
    if (aZero || bZero) return aZero ? !bZero && !b.negative_ : a.negative_;
    if (a.negative_ != b.negative_) return a.negative_;
    // Same sign: compare magnitudes, the order reversed for negatives.
    return a.negative_ ? MagnitudeBelow(b, a) : MagnitudeBelow(a, b);
  }

 private:
  static constexpr int DoubleFractionBits = 52;
  static constexpr std::uint64_t DoubleImplicitBit = std::uint64_t{1} << DoubleFractionBits;
  static constexpr int DoubleExponentMask = 0x7ff;
  static constexpr int DoubleExponentBias = 1023;
  static constexpr int DoubleMinExponent = -1022;
  static constexpr int DoubleMaxExponent = 1023;
  static constexpr std::uint64_t DoubleInfinityBits = std::uint64_t{DoubleExponentMask} << DoubleFractionBits;

  constexpr SoftExtended() = default;

  // The upper half of `wide` rounded on its lower half, to nearest, ties to
  // even: bit 63 is the guard bit; bits 62..0 and `sticky` (bits already
  // dropped below bit 0) are the sticky bits. Up when the guard is set and
  // either a sticky bit is set (above half) or the kept half is odd (a tie).
  // The result is 2^64 when an all-ones upper half rounds up.
  static constexpr UInt128 RoundUpperHalf(UInt128 wide, bool sticky) {
    const auto kept = static_cast<std::uint64_t>(wide >> 64);
    const auto rest = static_cast<std::uint64_t>(wide);
    const bool guard = (rest >> 63) != 0;
    const bool stickyBits = (rest << 1) != 0 || sticky;
    const bool up = guard && (stickyBits || (kept & 1) != 0);
    return UInt128{kept} + up;
  }

  // value / 2^drop rounded to an integer, to nearest, ties to even. Beyond
  // 64 dropped bits the value is below a quarter, so the result is 0.
  static constexpr std::uint64_t ShiftRightRounded(std::uint64_t value, int drop) {
    if (drop > 64) return 0;
    return static_cast<std::uint64_t>(RoundUpperHalf(UInt128{value} << (64 - drop), false));
  }

  // wide * 2^(exponent - 127), wide's leading 1 in bit 127, rounded to the
  // 64-bit significand. A carry out of the significand (all ones rounded up)
  // gives 2^64, that is 2^63 one binade up.
  static constexpr SoftExtended Rounded(bool negative, int exponent, UInt128 wide, bool sticky) {
    const UInt128 rounded = RoundUpperHalf(wide, sticky);
    const int carry = static_cast<int>(rounded >> 64);
    return FromParts(negative, static_cast<std::uint64_t>(rounded >> carry), exponent + carry);
  }

  static constexpr int CountLeadingZeros(UInt128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
  }

  // floor(sqrt(n)) for n in [2^126, 2^128), by Newton's iteration in
  // integers: any step x -> (x + n/x) / 2, floors included, lands at or
  // above the floor of the root, so the steps from 2^63 on fall towards it
  // and the first one that does not fall is the answer.
  static constexpr std::uint64_t FloorSqrt(UInt128 n) {
    UInt128 x = (UInt128{1} << 63) + (n >> 63);  // twice the first step from 2^63
    x >>= 1;
    for (;;) {
      const UInt128 next = (x + n / x) >> 1;
      if (next >= x) return static_cast<std::uint64_t>(x);
      x = next;
    }
  }

  static constexpr bool MagnitudeBelow(const SoftExtended& a, const SoftExtended& b) {
    return a.exponent_ != b.exponent_ ? a.exponent_ < b.exponent_ : a.significand_ < b.significand_;
  }

  // a + b, or a - b when `subtract`.
  static constexpr SoftExtended Add(const SoftExtended& a, SoftExtended b, bool subtract) {
    b.negative_ = b.negative_ != subtract;
    // x + 0 is x; of two zeros the sum is -0 only when both are -0.
    if (b.significand_ == 0) return a.significand_ == 0 ? Zero(a.negative_ && b.negative_) : a;
    if (a.significand_ == 0) return b;
    const bool swap = MagnitudeBelow(a, b);
    const SoftExtended& big = swap ? b : a;
    const SoftExtended& small = swap ? a : b;

    // The larger operand as big.s * 2^63, so 63 bits below its significand
    // take the smaller one's shifted bits exactly; only beyond 63 places
    // does any bit drop below bit 0 into the sticky flag.
    const UInt128 large = UInt128{big.significand_} << (SignificandBits - 1);
    const UInt128 full = UInt128{small.significand_} << (SignificandBits - 1);
    const int distance = big.exponent_ - small.exponent_;
    const UInt128 aligned = distance < 128 ? full >> distance : 0;
    const bool sticky = distance < 128 ? (aligned << distance) != full : true;

    UInt128 exact;
    if (big.negative_ == small.negative_) {
      exact = large + aligned;  // below 2^128: both are below 2^127
    } else {
      // Bits dropped from the subtrahend: the difference lies strictly
      // between large - aligned - 1 and large - aligned, so take the lower
      // one and keep the sticky flag, which stands for the rest above it.
      exact = large - aligned - UInt128{sticky};
      // Exact cancellation gives +0 when rounding to nearest.
      if (exact == 0) return Zero(false);
    }
    // At most one place up (a carry) or, with bits dropped, at most two down
    // (the difference is above 2^125 then), so the dropped bits stay below
    // the guard bit; without dropped bits any shift is exact.
    const int zeros = CountLeadingZeros(exact);
    return Rounded(big.negative_, big.exponent_ + 1 - zeros, exact << zeros, sticky);
  }

  static constexpr SoftExtended Zero(bool negative) {
    SoftExtended x;
    x.negative_ = negative;
    return x;
  }

  bool negative_ = false;
  int exponent_ = 0;
  std::uint64_t significand_ = 0;  // the leading 1 in bit 63, or 0 for zero
};

}  // namespace Unit2
