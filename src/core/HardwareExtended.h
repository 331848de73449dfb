// The 80-bit extended format as the x87 computes it: `long double` on x86,
// where it has the 64-bit significand and 15-bit exponent, and the FPU
// rounds every operation to nearest, ties to even, at that precision (the
// default precision control on Linux). The same operations as SoftExtended,
// so that either can be the core's Extended.
#pragma once

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
#define DESCSTAT_HAS_HARDWARE_EXTENDED 1

#include <cmath>
#include <concepts>
#include <cstdint>

namespace Unit2 {

class HardwareExtended {
 public:
  template <std::signed_integral Integer>
  explicit constexpr HardwareExtended(Integer value) : value_(static_cast<long double>(std::int64_t{value})) {}
  explicit constexpr HardwareExtended(double value) : value_(value) {}

  // (-1)^negative * magnitude * 2^(exponent - 63), exactly.
  static constexpr HardwareExtended FromParts(bool negative, std::uint64_t magnitude, int exponent) {
    long double x = static_cast<long double>(magnitude);
    // Scaling by 2 is exact, so the loops keep every bit.
    for (int e = exponent - 63; e > 0; --e) x *= 2;
    for (int e = exponent - 63; e < 0; ++e) x /= 2;
    return HardwareExtended(negative ? -x : x);
  }

  explicit constexpr operator double() const { return static_cast<double>(value_); }

  friend constexpr HardwareExtended operator+(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended(a.value_ + b.value_);
  }
  friend constexpr HardwareExtended operator-(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended(a.value_ - b.value_);
  }
  friend constexpr HardwareExtended operator*(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended(a.value_ * b.value_);
  }
  friend constexpr HardwareExtended operator/(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended(a.value_ / b.value_);
  }
  friend HardwareExtended Sqrt(HardwareExtended x) { return HardwareExtended(std::sqrt(x.value_)); }
  friend int BinaryExponent(HardwareExtended x) { return std::ilogb(x.value_); }
  // The nearest integer, ties to even (the default rounding mode); for 0 <= x < 2^64.
  // Below 2^63, llrint: one x87 store to a 64-bit integer in the current
  // rounding mode. A cast of the rounded value would switch the FPU to
  // truncation and back around it, and nearbyint saves and restores the
  // FPU's environment; those cost more than the rest of a formatted number.
  // rint rounds as nearbyint does and only also raises the inexact flag,
  // which nothing here reads.
  friend std::uint64_t RoundToInteger(HardwareExtended x) {
    constexpr long double SignedLimit = 9223372036854775808.0L;  // 2^63
    if (x.value_ < SignedLimit) return static_cast<std::uint64_t>(std::llrint(x.value_));
    return static_cast<std::uint64_t>(std::rint(x.value_));
  }
  friend constexpr bool operator==(HardwareExtended a, HardwareExtended b) { return a.value_ == b.value_; }
  friend constexpr bool operator<(HardwareExtended a, HardwareExtended b) { return a.value_ < b.value_; }

 private:
  explicit constexpr HardwareExtended(long double value) : value_(value) {}

  long double value_;
};

}  // namespace Unit2

#endif
