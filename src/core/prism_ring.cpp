#include "prism_ring.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "extended.h"

namespace tolmek {

// Why the fast ring gives the extended ring's integers.
//
// Let P = i * sigma (exact real product, 0 <= P < 2 pi because i < n and sigma
// is the double nearest 2 pi / n), R the radius (a double exactly), T =
// sin(P) * R (or cos), and u = 2^-53.
//
// The extended value X: the argument is i * sigma rounded to 64 bits, within
// 2^-62 of P (P < 8); glibc's sinl and cosl are within a few units of 2^-64
// (we allow 16, 2^-60); the product with R is rounded to 64 bits, 2^-64 |R|.
// So |X - T| <= 2^-59 |R| < 0.02 u |R|.
//
// The fast value V: with i = b + j, b a multiple of kBlock and 0 <= j < kBlock,
// P = b sigma + j sigma exactly, so
//   sin P = sin(b sigma) cos(j sigma) + cos(b sigma) sin(j sigma),
//   cos P = cos(b sigma) cos(j sigma) - sin(b sigma) sin(j sigma).
// - The four factors are extended sines and cosines rounded to doubles:
//   j sigma is exact in 64 bits (j < 2^10, sigma has 53), b sigma is within
//   2^-62 as above, and half a unit in the last place of a double of at most
//   1 is at most u / 2. Each factor is within d = 2^-59 + u / 2 < 0.52 u of
//   its true value.
// - Replacing the true factors by these moves each product by at most d
//   times the sum of the two factors' magnitudes, so the expression is within
//   d (|sin b sigma| + |cos b sigma| + |sin j sigma| + |cos j sigma|) <=
//   2 sqrt(2) d (1 + d) < 1.48 u of sin P (or cos P).
// - Its two products (each at most 1) round by at most u / 2 each, the sum
//   (at most 1 + 2 u) by at most u: so each result is within 3.48 u of the
//   true sine or cosine of P.
// - The product with R adds at most u |R| (1 + 4 u): |V - T| <= 4.5 u |R|.
//
// Together |V - X| <= 4.6 u |R| < E. We take the fast integer only when V
// lies closer than 0.5 - B to it, B = 32 u |R| = 2^-48 |R| (seven times E;
// the rounding of 0.5 - B, at most 2^-54, is far inside the difference as
// |R| >= 1 whenever it matters). Every value within E of V, X among them,
// then lies strictly inside the same unit interval around that integer and
// rounds to it, ties included. Otherwise the coordinate takes the extended
// path. For |R| = 2^31 - 1 that is a window of 2^-16 around each
// half-integer.

namespace {

// x + kRoundShift - kRoundShift rounds |x| < 2^51 to an integer, ties to even.
constexpr double kRoundShift = 0x1.8p52;

// Ring indices that share one base angle b sigma; their j sigma are tabled
// once per mesh. A multiple of the two lanes below.
constexpr std::int32_t kBlock = 1024;

// Two lanes of doubles, so the plain x86-64 vector unit computes two ring
// points at once with exactly the scalar operations of each.
using Double2 = double __attribute__((vector_size(16)));
using Bits2 = std::int64_t __attribute__((vector_size(16)));

Double2 Abs(Double2 x) {
  return reinterpret_cast<Double2>(reinterpret_cast<Bits2>(x) & ~std::numeric_limits<std::int64_t>::min());
}

// Sines and cosines in two lanes.
struct SinCos2 {
  Double2 sin, cos;
};

SinCos ExtendedSinCos(Extended angle) {
  return {static_cast<double>(std::sin(angle)), static_cast<double>(std::cos(angle))};
}

// The sine and cosine of a + b from those of a and of b: of one angle, or of
// two in two lanes.
template <typename Angles, typename T>
void AddAngles(const Angles& a, T sinB, T cosB, T& sinSum, T& cosSum) {
  sinSum = a.sin * cosB + a.cos * sinB;
  cosSum = a.cos * cosB - a.sin * sinB;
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
  const std::int32_t j = i % kBlock;
  const SinCos step = ExtendedSinCos(static_cast<Extended>(j) * sigma);
  SinCos sum;
  AddAngles(ExtendedSinCos(static_cast<Extended>(i - j) * sigma), step.sin, step.cos, sum.sin, sum.cos);
  return sum;
}

std::size_t AppendRingRuns(const MeshInputs& mesh, std::int32_t z, FrameArray<std::int32_t>& starts,
                           FrameArray<Point3>& points, FrameControl* control) {
  const std::int32_t n = mesh.SideCount;
  const double sigma = SectorAngle(n);
  const double r = mesh.Radius;
  const double threshold = 0.5 - 0x1p-48 * std::fabs(r);

  // sin and cos of j sigma.
  alignas(16) std::array<double, kBlock> stepSin, stepCos;
  const auto tableSize = static_cast<std::int32_t>(std::min<std::int32_t>(kBlock, n));
  for (std::int32_t j = 0; j < tableSize; ++j) {
    const SinCos step = ExtendedSinCos(static_cast<Extended>(j) * sigma);
    stepSin[j] = step.sin;
    stepCos[j] = step.cos;
  }

  std::size_t fallbacks = 0;
  // The offsets of the last point in both lanes, so that a step whose two
  // points surely round to it (most steps on a small radius) is passed at
  // once; none before the first.
  Double2 lastX = _mm_set1_pd(std::numeric_limits<double>::quiet_NaN()), lastY = lastX;
  const Double2 r2 = _mm_set1_pd(r), threshold2 = _mm_set1_pd(threshold);
  // 64-bit: the last block may end beyond 2^31 - 1.
  for (std::int64_t block = 0; block < n; block += kBlock) {
    if (control) control->Step(static_cast<std::size_t>(block), static_cast<std::size_t>(n));
    const SinCos base = ExtendedSinCos(static_cast<Extended>(block) * sigma);
    const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(kBlock, n - block));
    const SinCos2 base2{_mm_set1_pd(base.sin), _mm_set1_pd(base.cos)};
    for (std::int32_t j = 0; j < count; j += 2) {
      // The step's two points' unrounded offsets, one lane each (the last
      // step of an odd block has one point: the same operations, scalar).
      alignas(16) double xsLanes[2], ysLanes[2];
      if (j + 1 < count) {
        Double2 sins, coss;
        AddAngles(base2, *reinterpret_cast<const Double2*>(&stepSin[j]),
                  *reinterpret_cast<const Double2*>(&stepCos[j]), sins, coss);
        const Double2 xs2 = sins * r2, ys2 = coss * r2;
        // Within 0.5 - B of the last point's integers: both round to them, surely.
        const __m128d xNear = _mm_cmplt_pd(Abs(xs2 - lastX), threshold2);
        const __m128d yNear = _mm_cmplt_pd(Abs(ys2 - lastY), threshold2);
        if (_mm_movemask_pd(_mm_and_pd(xNear, yNear)) == 3) continue;
        _mm_store_pd(xsLanes, xs2);
        _mm_store_pd(ysLanes, ys2);
      } else {
        double sinSum, cosSum;
        AddAngles(base, stepSin[j], stepCos[j], sinSum, cosSum);
        xsLanes[0] = sinSum * r;
        ysLanes[0] = cosSum * r;
      }
      // Lane by lane, the points that settle a run.
      for (std::int32_t k = j; k < j + 2 && k < count; ++k) {
        const double xs = xsLanes[k - j], ys = ysLanes[k - j];
        // Rounded to integers, ties to even (exact for values below 2^51).
        const double xRounded = (xs + kRoundShift) - kRoundShift, yRounded = (ys + kRoundShift) - kRoundShift;
        // Sure where every value within the error bound rounds to the same integer.
        const bool xSure = std::fabs(xs - xRounded) < threshold, ySure = std::fabs(ys - yRounded) < threshold;
        const auto i = static_cast<std::int32_t>(block + k);
        RingOffset offset{static_cast<std::int64_t>(xRounded), static_cast<std::int64_t>(yRounded)};
        if (!(xSure && ySure)) {
          const RingOffset exact = ExtendedRingOffset(i, sigma, mesh.Radius);
          if (!xSure) offset.x = exact.x, ++fallbacks;
          if (!ySure) offset.y = exact.y, ++fallbacks;
        }
        lastX = _mm_set1_pd(static_cast<double>(offset.x));
        lastY = _mm_set1_pd(static_cast<double>(offset.y));
        // 64-bit sums, then the low 32 bits, as the model's Round keeps them.
        const Point3 point{static_cast<std::int32_t>(offset.x + mesh.CentreX),
                           static_cast<std::int32_t>(offset.y + mesh.CentreY), z};
        if (!points.empty() && point == points.back()) continue;
        starts.push_back(i);
        points.push_back(point);
      }
    }
  }
  return fallbacks;
}

}  // namespace tolmek
