#include "pair_projection.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tolmek {

// Why the double evaluation gives the extended one's integers.
//
// Let u = 2^-53, c, s the extended cos A and sin A (|c|, |s| <= 1) and cd,
// sd the doubles nearest them, so |cd - c| <= u / 2; the same for E. The
// coordinates are integers, exact in either format; S = |x| + |y| + the
// larger |z| of the two points.
//
// Extended: every product and sum is rounded to 64 bits, a relative error of
// 2^-64 each. Against the real value of the formula with c, s (A* = x c +
// y s, u* = y c - x s, v* = z cos E - A* sin E) that leaves at most 2^-62 S,
// under 0.002 u S, for u and for v.
//
// Double: for u, replacing c, s by cd, sd moves the products by u / 2 (|x| +
// |y|), their roundings add u |x cd| + u |y sd|, the difference's rounding u
// times its size: within 2.5 u S (1 + 2^-50) of u*. For A the same, 2.5 u
// (|x| + |y|); the product with the rounded sin E adds u / 2 (|x| + |y|)
// and its rounding u (|x| + |y|); z cEd adds u / 2 |z| and its rounding u
// |z|; the last difference u S. So v is within 5 u S (1 + 2^-50) of v*.
// (A result in the subnormal range would add at most 2^-1075, far inside
// the room left below.)
//
// So the double value lies within 5.01 u S of the extended one. We take its
// nearest integer k only when it lies closer to k than t = 0.5 - B, B =
// 2^-50 S = 8 u S (exact: S < 2^34; t is rounded by at most u / 4, and the
// distance to k is exact below 2^51). The extended value then lies within
// 0.5 - 2.99 u S + u / 4 of k, strictly inside k's unit interval when S >=
// 1 (when S = 0 both are exactly 0), and rounds to k, ties to even or not.
// Elsewhere the pair takes Exact. For S near 2^33 the window around each
// half-integer is 2^-17 wide: about one coordinate in 65 000 falls back.
//
// At a device pixel ratio r (a double from 1 to 4, the same value in both
// formats) both sides are multiplied by r before rounding. The double
// products then differ from r times the extended values by at most r 5.01 u
// S, their own rounding adds u / 2 r S and the extended one's 2^-64 r S:
// under 5.6 r u S in all, so the same argument holds with B = 2^-50 r S.
// At r = 1 both multiplications are exact and nothing changes.

PairProjection::PairProjection(double azimuth, double elevation, double ratio)
    : cosA_(std::cos(static_cast<Extended>(azimuth))),
      sinA_(std::sin(static_cast<Extended>(azimuth))),
      cosE_(std::cos(static_cast<Extended>(elevation))),
      sinE_(std::sin(static_cast<Extended>(elevation))),
      cosAd_(static_cast<double>(cosA_)),
      sinAd_(static_cast<double>(sinA_)),
      cosEd_(static_cast<double>(cosE_)),
      sinEd_(static_cast<double>(sinE_)),
      ratio_(ratio) {}

// Why the bounds hold. Let S be the box's largest |x| plus its largest |y|
// plus the largest |z| of its heights and zAbove: no point of the box, and
// no corner, has a larger S. Exact's value before rounding lies within
// 2^-62 r S of the formula's real value with the extended constants (above).
// That value is linear in x, y and z, so it lies between its values at the
// box's corners, each of which the double evaluation gives within 5.6 r u S.
// So Exact's value lies within 6 r u S outside the corners' double values.
// The slack 2^-48 r S = 32 r u S covers that with the roundings of the slack
// itself and of the sum or difference with it (each below u r S: no value
// here exceeds 2 r S). Rounding to nearest never decreases as its argument
// grows, so Exact's integer lies between the rounded bounds (Nearest is
// exact there: r S < 2^36).
ProjectedBounds PairProjection::Bounds(const PointBox& box, std::int32_t zAbove) const {
  const double xs[] = {static_cast<double>(box.minX), static_cast<double>(box.maxX)};
  const double ys[] = {static_cast<double>(box.minY), static_cast<double>(box.maxY)};
  const double zs[] = {static_cast<double>(box.minZ), static_cast<double>(box.maxZ)};
  const double up = zAbove;
  double uLo = INFINITY, uHi = -INFINITY, belowLo = INFINITY, belowHi = -INFINITY;
  double aboveLo = INFINITY, aboveHi = -INFINITY;
  for (const double x : xs) {
    for (const double y : ys) {
      // The same operations as operator() does for a point.
      const double u = ratio_ * (y * cosAd_ - x * sinAd_);
      const double across = x * cosAd_ + y * sinAd_;
      uLo = std::min(uLo, u), uHi = std::max(uHi, u);
      for (const double z : zs) {
        const double v = ratio_ * (z * cosEd_ - across * sinEd_);
        belowLo = std::min(belowLo, v), belowHi = std::max(belowHi, v);
      }
      const double v = ratio_ * (up * cosEd_ - across * sinEd_);
      aboveLo = std::min(aboveLo, v), aboveHi = std::max(aboveHi, v);
    }
  }
  const auto largest = [](std::int64_t a, std::int64_t b) { return std::max(std::llabs(a), std::llabs(b)); };
  const auto sum = static_cast<double>(largest(box.minX, box.maxX) + largest(box.minY, box.maxY) +
                                       std::max(largest(box.minZ, box.maxZ), std::llabs(zAbove)));
  const double slack = 0x1p-48 * ratio_ * sum;
  const auto lower = [&](double value) { return static_cast<std::int64_t>(Nearest(value - slack)); };
  const auto upper = [&](double value) { return static_cast<std::int64_t>(Nearest(value + slack)); };
  return {{lower(uLo), lower(belowLo), lower(aboveLo)}, {upper(uHi), upper(belowHi), upper(aboveHi)}};
}

ProjectedPair PairProjection::Exact(const Point3& below, std::int32_t zAbove) const {
  const Extended x = below.x, y = below.y, r = ratio_;
  const Extended across = x * cosA_ + y * sinA_;
  return {RoundToInt64(r * (y * cosA_ - x * sinA_)), RoundToInt64(r * (below.z * cosE_ - across * sinE_)),
          RoundToInt64(r * (zAbove * cosE_ - across * sinE_))};
}

// Four pairs at a time, each lane as operator() computes it, the same
// operations in the same order; a group of four with a lane the bound does
// not settle goes through operator() lane by lane.
[[gnu::always_inline]] inline void PairProjection::ProjectPairsLanes(const Point3* below, std::int32_t zAbove,
                                                                     std::size_t count, Point2* outBelow,
                                                                     Point2* outAbove, ProjectedExtent& extent) const {
  using namespace lanes;
  const double inf = HUGE_VAL;
  Doubles minU = {inf, inf, inf, inf}, maxU = -minU, minV = minU, maxV = maxU;
  // One pair as operator() gives it.
  const auto projectOne = [&](std::size_t at) {
    const ProjectedPair pair = (*this)(below[at], zAbove);
    if (outBelow) outBelow[at] = {pair.u, pair.vBelow}, outAbove[at] = {pair.u, pair.vAbove};
    extent.Add(pair.u, pair.vBelow);
    extent.Add(pair.u, pair.vAbove);
  };
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    const Point3* b = below + k;
    const Doubles x = __builtin_convertvector((Ints32{b[0].x, b[1].x, b[2].x, b[3].x}), Doubles);
    const Doubles y = __builtin_convertvector((Ints32{b[0].y, b[1].y, b[2].y, b[3].y}), Doubles);
    const Doubles zBelow = __builtin_convertvector((Ints32{b[0].z, b[1].z, b[2].z, b[3].z}), Doubles);
    const double zUp = zAbove;
    const Doubles u = ratio_ * (y * cosAd_ - x * sinAd_);
    const Doubles across = x * cosAd_ + y * sinAd_;
    const Doubles vBelow = ratio_ * (zBelow * cosEd_ - across * sinEd_);
    const Doubles vAbove = ratio_ * (zUp * cosEd_ - across * sinEd_);
    const Doubles uShifted = Shifted(u), vBelowShifted = Shifted(vBelow), vAboveShifted = Shifted(vAbove);
    const Doubles uRounded = Unshifted(uShifted), vBelowRounded = Unshifted(vBelowShifted),
                  vAboveRounded = Unshifted(vAboveShifted);
    const Doubles sum = Abs(x) + Abs(y) + Max(Abs(zBelow), Doubles{} + std::fabs(zUp));
    const Doubles threshold = 0.5 - 0x1p-50 * ratio_ * sum;
    const Ints sure = (Ints)(Abs(u - uRounded) < threshold) & (Ints)(Abs(vBelow - vBelowRounded) < threshold) &
                      (Ints)(Abs(vAbove - vAboveRounded) < threshold);
    if (!All(sure)) {
      for (std::size_t lane = k; lane < k + 4; ++lane) projectOne(lane);
      continue;
    }
    if (outBelow) {
      const Ints uInts = IntsOfShifted(uShifted), vBelowInts = IntsOfShifted(vBelowShifted),
                 vAboveInts = IntsOfShifted(vAboveShifted);
      // Point2 (trivially copyable) holds u and v side by side.
      const Ints below01 = __builtin_shufflevector(uInts, vBelowInts, 0, 4, 1, 5);
      const Ints below23 = __builtin_shufflevector(uInts, vBelowInts, 2, 6, 3, 7);
      const Ints above01 = __builtin_shufflevector(uInts, vAboveInts, 0, 4, 1, 5);
      const Ints above23 = __builtin_shufflevector(uInts, vAboveInts, 2, 6, 3, 7);
      std::memcpy(static_cast<void*>(outBelow + k), &below01, sizeof below01);
      std::memcpy(static_cast<void*>(outBelow + k + 2), &below23, sizeof below23);
      std::memcpy(static_cast<void*>(outAbove + k), &above01, sizeof above01);
      std::memcpy(static_cast<void*>(outAbove + k + 2), &above23, sizeof above23);
    }
    minU = Min(minU, uRounded);
    maxU = Max(maxU, uRounded);
    minV = Min(minV, Min(vBelowRounded, vAboveRounded));
    maxV = Max(maxV, Max(vBelowRounded, vAboveRounded));
  }
  for (; k < count; ++k) projectOne(k);
  // The lanes' extremes are whole numbers below 2^51 (or infinite when no
  // group of four was projected at once).
  for (int lane = 0; lane < 4; ++lane) {
    if (minU[lane] > maxU[lane]) continue;
    extent.Add(static_cast<std::int64_t>(minU[lane]), static_cast<std::int64_t>(minV[lane]));
    extent.Add(static_cast<std::int64_t>(maxU[lane]), static_cast<std::int64_t>(maxV[lane]));
  }
}

[[gnu::target("avx2")]] void PairProjection::ProjectPairsWide(const Point3* below, std::int32_t zAbove,
                                                              std::size_t count, Point2* outBelow, Point2* outAbove,
                                                              ProjectedExtent& extent) const {
  ProjectPairsLanes(below, zAbove, count, outBelow, outAbove, extent);
}

void PairProjection::ProjectPairsNarrow(const Point3* below, std::int32_t zAbove, std::size_t count,
                                        Point2* outBelow, Point2* outAbove, ProjectedExtent& extent) const {
  ProjectPairsLanes(below, zAbove, count, outBelow, outAbove, extent);
}

void PairProjection::ProjectPairs(const Point3* below, std::int32_t zAbove, std::size_t count, Point2* outBelow,
                                  Point2* outAbove, ProjectedExtent& extent, lanes::Instructions use) const {
  if (lanes::UseWide(use)) return ProjectPairsWide(below, zAbove, count, outBelow, outAbove, extent);
  ProjectPairsNarrow(below, zAbove, count, outBelow, outAbove, extent);
}

}  // namespace tolmek
