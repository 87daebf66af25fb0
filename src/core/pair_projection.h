#pragma once
// The orthographic projection of a point and of the point straight above it
// (the same x and y, another z) for one view: u, which they share, and each
// one's v, rounded to integers as extended-precision arithmetic gives them.

#include <cstdint>

#include "extended.h"
#include "prism_types.h"

namespace tolmek {

struct ProjectedPair {
  std::int64_t u = 0, vBelow = 0, vAbove = 0;
  friend bool operator==(const ProjectedPair&, const ProjectedPair&) = default;
};

class PairProjection {
 public:
  // Radians, as the model keeps them.
  PairProjection(double azimuth, double elevation);

  // The reference: u = Round(y cos A - x sin A) and v = Round(z cos E -
  // (x cos A + y sin A) sin E), every intermediate at extended precision.
  ProjectedPair Exact(const Point3& below, std::int32_t zAbove) const;

  // The same integers, from double arithmetic wherever its error bound
  // proves them (pair_projection.cpp), from Exact elsewhere.
  ProjectedPair operator()(const Point3& below, std::int32_t zAbove) const;

 private:
  Extended cosA_, sinA_, cosE_, sinE_;
  double cosAd_, sinAd_, cosEd_, sinEd_;
};

}  // namespace tolmek
