#pragma once
// Round(w * scale) for an integer coordinate w and a drawing scale, as
// extended-precision arithmetic gives it, from double arithmetic wherever
// that is proved to agree.

#include <cmath>
#include <cstdint>

#include "extended.h"

namespace tolmek {

// The reference: the product at extended precision, rounded to nearest,
// ties to even.
inline std::int64_t ExtendedScaledRound(std::int64_t w, double scale) {
  return RoundToInt64(static_cast<Extended>(w) * scale);
}

// Why the double product gives the same integer, for |w| < 2^50 (exact as a
// double; projected coordinates stay below 2^35) and a finite scale.
//
// Let X = w * scale exactly. The double product p = X (1 + d), |d| <= 2^-53;
// the extended one X (1 + e), |e| <= 2^-64. They differ by at most
// (2^-53 + 2^-64) |X| < 2^-52 |p| (as |X| <= |p| (1 + 2^-52)). While |p| <
// 2^51, k = (p + 1.5 * 2^52) - 1.5 * 2^52 is an integer nearest p, and p - k
// is exact (k = 0 or within a factor of two of p). When |p - k| < 0.5 -
// 2^-51 |p| (the threshold's own rounding is below 2^-53), the extended
// product lies strictly inside k's half-open unit interval, away from either
// half-integer, and rounds to k whatever the ties rule. Elsewhere, or
// outside that range, the extended product is taken.
inline std::int64_t ScaledRound(std::int64_t w, double scale) {
  constexpr std::int64_t kExact = std::int64_t{1} << 50;
  const double p = static_cast<double>(w) * scale;
  if (w > -kExact && w < kExact && std::fabs(p) < 0x1p50) {
    const double k = (p + 0x1.8p52) - 0x1.8p52;
    if (std::fabs(p - k) < 0.5 - 0x1p-51 * std::fabs(p)) return static_cast<std::int64_t>(k);
  }
  return ExtendedScaledRound(w, scale);
}

}  // namespace tolmek
