#include "prism_ring.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "extended.h"

namespace tolmek {

// Why the fast ring gives the extended ring's integers.
//
// Let P = i * sigma (exact real product, 0 <= P < 2 pi because i < n and sigma
// is the double nearest 2 pi / n), R the radius, T = sin(P) * R (or cos), and
// u = 2^-53.
//
// The extended value X: the argument is i * sigma rounded to 64 bits, within
// 2^-64 * 2 pi < 2^-61 of P; glibc's sinl and cosl are within a few units of
// 2^-64 (we allow 16, 2^-60); the product with R is rounded to 64 bits,
// 2^-64 |R|. So |X - T| <= 2^-59 |R| < 0.02 u |R|.
//
// The fast value V (RingSinCos, then one double product with R):
// - Reduction. r = P - k pi/2 with k = nearest integer to P / (pi/2), so
//   |r| <= pi/4 + 2^-50 < 0.786. sigma = s1 + s2 with s1 its top 21 bits, so
//   i * s1 is exact (i < 2^31, 52 bits); |i * s2| < 2^-17. pi/2 = c1 + c2 + c3
//   with c1, c2 of 33 bits, so k c1 and k c2 are exact (k <= 4). Three
//   roundings of values below 0.79 and two of values below 2^-17 give
//   |r^ - r| <= 2.4 u + 2^-70 < 2.5 u; the rest of pi/2 beyond c3 is < 2^-120.
// - Polynomials. Taylor series of sin to x^15 and of cos to x^16 on |x| < 0.786:
//   alternating with falling terms, so the truncation is below the first
//   omitted term, 0.786^17 / 17! < 0.45 u and 0.786^18 / 18! < 0.01 u.
//   Coefficients rounded to double: u * (sinh - x) < 0.1 u and u * (cosh - 1) <
//   0.34 u. Horner evaluation in double (Higham's gamma bound, with the
//   rounding of z = x^2): sin < 2.1 u, cos < 6.2 u. Since |sin'|, |cos'| <= 1,
//   the reduction's error passes through unchanged: each result is within
//   2.5 + 0.45 + 0.34 + 6.2 < 9.5 u of the true sine or cosine of P (exact
//   sign changes and swaps select the quadrant).
// - The product with R adds at most u |R|: |V - T| <= 10.5 u |R|.
//
// Together |V - X| <= 10.6 u |R| < E. We take the fast integer only when V lies
// closer than 0.5 - B to it, B = 32 u |R| = 2^-48 |R| (three times E; the
// rounding of 0.5 - B, at most 2^-54, is far inside the difference as |R| >= 1
// whenever it matters). Every value within E of V, X among them, then lies
// strictly inside the same unit interval around that integer and rounds to it,
// ties included. Otherwise the coordinate takes the extended path. For
// |R| = 2^31 - 1 that is a window of 2^-16 around each half-integer.

namespace {

// x + kRoundShift - kRoundShift rounds |x| < 2^51 to an integer, ties to even.
constexpr double kRoundShift = 0x1.8p52;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kHalfPi1 = 0x1.921fb54400000p+0;   // top 33 bits of pi / 2
constexpr double kHalfPi2 = 0x1.0b4611a600000p-34;  // next 33 bits
constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;  // the rest, rounded

// 1 / k!, alternating in sign, for the Taylor series.
constexpr double kS3 = -1.0 / 6, kS5 = 1.0 / 120, kS7 = -1.0 / 5040, kS9 = 1.0 / 362880,
                 kS11 = -1.0 / 39916800, kS13 = 1.0 / 6227020800, kS15 = -1.0 / 1307674368000;
constexpr double kC2 = -1.0 / 2, kC4 = 1.0 / 24, kC6 = -1.0 / 720, kC8 = 1.0 / 40320, kC10 = -1.0 / 3628800,
                 kC12 = 1.0 / 479001600, kC14 = -1.0 / 87178291200, kC16 = 1.0 / 20922789888000;

// Two lanes of doubles, so the plain x86-64 vector unit computes two ring
// vertices at once with exactly the scalar operations of each.
using Double2 = double __attribute__((vector_size(16)));
using Bits2 = std::int64_t __attribute__((vector_size(16)));

constexpr std::int64_t kSignBit = std::numeric_limits<std::int64_t>::min();

Double2 Abs(Double2 x) { return reinterpret_cast<Double2>(reinterpret_cast<Bits2>(x) & ~kSignBit); }

// Lane by lane: where mask is all ones, a, else b.
Double2 Select(Bits2 mask, Double2 a, Double2 b) {
  return reinterpret_cast<Double2>((reinterpret_cast<Bits2>(a) & mask) | (reinterpret_cast<Bits2>(b) & ~mask));
}

// Negates the lanes where mask is all ones; exact, as a product with -1 is.
Double2 NegateWhere(Bits2 mask, Double2 x) {
  return reinterpret_cast<Double2>(reinterpret_cast<Bits2>(x) ^ (mask & kSignBit));
}

// The top 21 of sigma's 53 significant bits.
double TopBits(double sigma) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(sigma) & ~((std::uint64_t{1} << 32) - 1));
}

struct SinCos2 {
  Double2 sin, cos;
};

SinCos2 SinCosOf(Double2 i, double sigmaHigh, double sigmaLow) {
  const Double2 high = i * sigmaHigh;  // exact
  const Double2 low = i * sigmaLow;
  // k = P / (pi/2) rounded to an integer; the shifted sum holds k in its low bits.
  const Double2 shifted = (high + low) * kTwoOverPi + kRoundShift;
  const Double2 k = shifted - kRoundShift;
  const Bits2 quadrant = reinterpret_cast<Bits2>(shifted) & 3;
  const Double2 x = ((high - k * kHalfPi1) - k * kHalfPi2) + (low - k * kHalfPi3);
  const Double2 z = x * x;
  const Double2 s = x + x * z * (kS3 + z * (kS5 + z * (kS7 + z * (kS9 + z * (kS11 + z * (kS13 + z * kS15))))));
  const Double2 c =
      1.0 + z * (kC2 + z * (kC4 + z * (kC6 + z * (kC8 + z * (kC10 + z * (kC12 + z * (kC14 + z * kC16)))))));
  // Quadrant k mod 4: (sin, cos) of P is (s, c), (c, -s), (-s, -c) or (-c, s).
  const Bits2 none{0, 0};
  const Bits2 swap = (quadrant & 1) != none;
  const Bits2 sinNegative = (quadrant & 2) != none;
  const Bits2 cosNegative = ((quadrant + 1) & 2) != none;
  return {NegateWhere(sinNegative, Select(swap, c, s)), NegateWhere(cosNegative, Select(swap, s, c))};
}

}  // namespace

double SectorAngle(std::int32_t sideCount) {
  return static_cast<double>(kTwoPi / static_cast<Extended>(sideCount));
}

RingOffset ExtendedRingOffset(std::int32_t i, double sigma, std::int32_t radius) {
  const Extended phi = static_cast<Extended>(i) * sigma;
  const Extended r = radius;
  return {RoundToInt64(std::sin(phi) * r), RoundToInt64(std::cos(phi) * r)};
}

SinCos RingSinCos(std::int32_t i, double sigma) {
  const double high = TopBits(sigma);
  const SinCos2 both = SinCosOf(Double2{1.0, 1.0} * i, high, sigma - high);
  return {both.sin[0], both.cos[0]};
}

std::size_t FillRing(std::span<Point3> ring, double sigma, std::int32_t radius, std::int32_t centreX,
                     std::int32_t centreY, std::int32_t z, FrameControl* control) {
  const double r = radius;
  const double threshold = 0.5 - 0x1p-48 * std::fabs(r);
  const double sigmaHigh = TopBits(sigma);
  const double sigmaLow = sigma - sigmaHigh;
  std::size_t fallbacks = 0;
  const auto n = static_cast<std::int32_t>(ring.size());
  // Two vertices a step; for odd n the last step's second lane is dropped.
  for (std::int32_t first = 0; first < n; first += 2) {
    if (control) control->Step(static_cast<std::size_t>(first), static_cast<std::size_t>(n));
    const SinCos2 sc = SinCosOf(Double2{0.0, 1.0} + first, sigmaHigh, sigmaLow);
    const Double2 xs = sc.sin * r, ys = sc.cos * r;
    // Rounded to integers, ties to even (exact for values below 2^51).
    const Double2 xRounded = (xs + kRoundShift) - kRoundShift, yRounded = (ys + kRoundShift) - kRoundShift;
    // Sure where every value within the error bound rounds to the same integer.
    const Bits2 xSure = Abs(xs - xRounded) < threshold, ySure = Abs(ys - yRounded) < threshold;
    for (std::int32_t lane = 0; lane < 2 && first + lane < n; ++lane) {
      const std::int32_t i = first + lane;
      RingOffset offset{static_cast<std::int64_t>(xRounded[lane]), static_cast<std::int64_t>(yRounded[lane])};
      if (!(xSure[lane] && ySure[lane])) {
        const RingOffset exact = ExtendedRingOffset(i, sigma, radius);
        if (!xSure[lane]) offset.x = exact.x, ++fallbacks;
        if (!ySure[lane]) offset.y = exact.y, ++fallbacks;
      }
      // 64-bit sums, then the low 32 bits, as the model's Round keeps them.
      ring[i] = {static_cast<std::int32_t>(offset.x + centreX), static_cast<std::int32_t>(offset.y + centreY), z};
    }
  }
  return fallbacks;
}

}  // namespace tolmek
