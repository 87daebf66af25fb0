#pragma once
// Extended-precision arithmetic used by the geometry: every intermediate is a
// long double (80-bit, 64-bit mantissa); only the values the model keeps are
// rounded to double, and only where they are kept.

#include <cmath>
#include <cstdint>
#include <limits>

namespace tolmek {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the geometry needs the x87 extended format (64-bit mantissa)");

using Extended = long double;

inline constexpr Extended kPi = 3.1415926535897932385L;
inline constexpr Extended kTwoPi = 6.283185307179586477L;

// Nearest integer, ties to even (the default rounding mode), as a 64-bit value:
// wide enough for every coordinate the pipeline produces, so nothing wraps.
// Values outside the 64-bit range (only reachable from non-finite input) give 0
// instead of the undefined conversion.
inline std::int64_t RoundToInt64(Extended value) {
  constexpr Extended kLimit = 9223372036854775807.0L;
  if (!(value > -kLimit && value < kLimit)) return 0;
  // What llrintl does, without the call: the x87 store rounds in the current
  // mode (to nearest, ties to even). Called several times per vertex.
  std::int64_t result;
  __asm__("fistpll %0" : "=m"(result) : "t"(value) : "st");
  return result;
}

// Degrees to radians at extended precision, stored as double.
inline double DegreesToRadians(std::int32_t degrees) {
  return static_cast<double>(static_cast<Extended>(degrees) * kPi / 180.0L);
}

}  // namespace tolmek
