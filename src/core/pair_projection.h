#pragma once
// The orthographic projection of a point and of the point straight above it
// (the same x and y, another z) for one view: u, which they share, and each
// one's v, times the device pixel ratio, rounded to integers as
// extended-precision arithmetic gives them.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "extended.h"
#include "lanes.h"
#include "prism_types.h"

namespace tolmek {

struct ProjectedPair {
  std::int64_t u = 0, vBelow = 0, vAbove = 0;
  friend bool operator==(const ProjectedPair&, const ProjectedPair&) = default;
};

// Bounds on projections: lo.u <= u <= hi.u, and the same for vBelow and vAbove.
struct ProjectedBounds {
  ProjectedPair lo, hi;
};

// The smallest and largest coordinates of projected points.
struct ProjectedExtent {
  std::int64_t minU = INT64_MAX, maxU = INT64_MIN, minV = INT64_MAX, maxV = INT64_MIN;
  void Add(std::int64_t u, std::int64_t v) {
    minU = std::min(minU, u);
    maxU = std::max(maxU, u);
    minV = std::min(minV, v);
    maxV = std::max(maxV, v);
  }
  // Takes in the points of another extent.
  void Add(const ProjectedExtent& other) {
    minU = std::min(minU, other.minU);
    maxU = std::max(maxU, other.maxU);
    minV = std::min(minV, other.minV);
    maxV = std::max(maxV, other.maxV);
  }
};

class PairProjection {
 public:
  // Radians, as the model keeps them; ratio from 1 to 4 (pixel_ratio.h).
  PairProjection(double azimuth, double elevation, double ratio = 1);

  // The reference: u = Round(r (y cos A - x sin A)) and v = Round(r (z cos E
  // - (x cos A + y sin A) sin E)), every intermediate at extended precision.
  ProjectedPair Exact(const Point3& below, std::int32_t zAbove) const;

  // The same integers, from double arithmetic wherever its error bound
  // proves them (pair_projection.cpp), from Exact elsewhere. Inline: it runs
  // for every point of every frame.
  ProjectedPair operator()(const Point3& below, std::int32_t zAbove) const {
    const double x = below.x, y = below.y, zBelow = below.z, zUp = zAbove;
    const double u = ratio_ * (y * cosAd_ - x * sinAd_);
    const double across = x * cosAd_ + y * sinAd_;
    const double vBelow = ratio_ * (zBelow * cosEd_ - across * sinEd_);
    const double vAbove = ratio_ * (zUp * cosEd_ - across * sinEd_);
    const double uRounded = Nearest(u), vBelowRounded = Nearest(vBelow), vAboveRounded = Nearest(vAbove);
    const double sum = std::fabs(x) + std::fabs(y) + std::max(std::fabs(zBelow), std::fabs(zUp));
    const double threshold = 0.5 - 0x1p-50 * ratio_ * sum;
    const bool sure = std::fabs(u - uRounded) < threshold && std::fabs(vBelow - vBelowRounded) < threshold &&
                      std::fabs(vAbove - vAboveRounded) < threshold;
    if (!sure) return Exact(below, zAbove);
    return {static_cast<std::int64_t>(uRounded), static_cast<std::int64_t>(vBelowRounded),
            static_cast<std::int64_t>(vAboveRounded)};
  }

  // Bounds on the integers Exact gives for every point with integer
  // coordinates in box and the point above it at zAbove: from the box's
  // corners, a few operations for any number of points.
  ProjectedBounds Bounds(const PointBox& box, std::int32_t zAbove) const;

  // For k < count: outBelow[k] = (u, vBelow) and outAbove[k] = (u, vAbove)
  // of below[k] and the point above it at zAbove, the integers operator()
  // gives, each added to extent; with no outputs (both null), only the
  // extent. Four pairs at a time, on the vector instructions chosen.
  void ProjectPairs(const Point3* below, std::int32_t zAbove, std::size_t count, Point2* outBelow, Point2* outAbove,
                    ProjectedExtent& extent, lanes::Instructions use = lanes::Instructions::Best) const;

 private:
  // x + 0x1.8p52 - 0x1.8p52 rounds |x| < 2^51 to an integer, ties to even.
  static double Nearest(double x) { return (x + 0x1.8p52) - 0x1.8p52; }

  void ProjectPairsWide(const Point3* below, std::int32_t zAbove, std::size_t count, Point2* outBelow,
                        Point2* outAbove, ProjectedExtent& extent) const;
  void ProjectPairsNarrow(const Point3* below, std::int32_t zAbove, std::size_t count, Point2* outBelow,
                          Point2* outAbove, ProjectedExtent& extent) const;
  void ProjectPairsLanes(const Point3* below, std::int32_t zAbove, std::size_t count, Point2* outBelow,
                         Point2* outAbove, ProjectedExtent& extent) const;

  Extended cosA_, sinA_, cosE_, sinE_;
  double cosAd_, sinAd_, cosEd_, sinEd_;
  double ratio_;
};

}  // namespace tolmek
