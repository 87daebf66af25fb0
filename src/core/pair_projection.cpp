#include "pair_projection.h"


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

ProjectedPair PairProjection::Exact(const Point3& below, std::int32_t zAbove) const {
  const Extended x = below.x, y = below.y, r = ratio_;
  const Extended across = x * cosA_ + y * sinA_;
  return {RoundToInt64(r * (y * cosA_ - x * sinA_)), RoundToInt64(r * (below.z * cosE_ - across * sinE_)),
          RoundToInt64(r * (zAbove * cosE_ - across * sinE_))};
}

}  // namespace tolmek
