#pragma once
// The base ring of the prism: Round(sin(i * sigma) * radius) and
// Round(cos(i * sigma) * radius) as extended-precision trigonometry gives
// them, at a fraction of its cost, kept as runs of equal consecutive points.

#include <cstddef>
#include <cstdint>

#include "frame_allocator.h"
#include "frame_control.h"
#include "prism_state.h"

namespace tolmek {

// The sector angle 2 pi / n: computed from the extended constant and kept as
// the double nearest to it, which a double division does not always give
// (n = 6 among others).
double SectorAngle(std::int32_t sideCount);

// One ring vertex's offsets from the centre, before the centre is added.
struct RingOffset {
  std::int64_t x = 0, y = 0;
  friend bool operator==(const RingOffset&, const RingOffset&) = default;
};

// The reference: the argument i * sigma, its sine and cosine and the products
// with the radius all at extended precision, then rounded to nearest, ties to even.
RingOffset ExtendedRingOffset(std::int32_t i, double sigma, std::int32_t radius);

// sin and cos of i * sigma (i >= 0) in double arithmetic as the fast ring
// computes them, each within 3.5 units of 2^-53 of the true value (see
// prism_ring.cpp).
struct SinCos {
  double sin = 0, cos = 0;
};
SinCos RingSinCos(std::int32_t i, double sigma);

// Evaluates the ring of the mesh's side count once, point by point, with the
// offsets of ExtendedRingOffset(i, SectorAngle(n), radius) and the centre
// added: ring[i] = (centreX + offset x, centreY + offset y, z). Of each run of
// equal consecutive points it appends the first index to starts and the point
// to points (both empty when called). Returns how many coordinates lay too
// near a half-integer for the fast path and took the extended one. A
// control, when given, may stop the frame on the way.
std::size_t AppendRingRuns(const MeshInputs& mesh, std::int32_t z, FrameArray<std::int32_t>& starts,
                           FrameArray<Point3>& points, FrameControl* control = nullptr);

}  // namespace tolmek
