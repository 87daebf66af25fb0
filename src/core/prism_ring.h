#pragma once
// The base ring of the prism: Round(sin(i * sigma) * radius) and
// Round(cos(i * sigma) * radius) as extended-precision trigonometry gives
// them, at a fraction of its cost.

#include <cstddef>
#include <cstdint>
#include <span>

#include "frame_control.h"
#include "prism_types.h"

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

// sin and cos of i * sigma in double arithmetic, each within 10 units of 2^-53
// of the true value (see prism_ring.cpp). i is in [0, 2^30], i * sigma in [0, 2 pi].
struct SinCos {
  double sin = 0, cos = 0;
};
SinCos RingSinCos(std::int32_t i, double sigma);

// Writes ring[i] = (centreX + offset x, centreY + offset y, z) for every i, the
// offsets equal to ExtendedRingOffset(i, sigma, radius). Returns how many
// coordinates lay too near a half-integer for the fast path and took the
// extended one. A control, when given, may stop the frame on the way.
std::size_t FillRing(std::span<Point3> ring, double sigma, std::int32_t radius, std::int32_t centreX,
                     std::int32_t centreY, std::int32_t z, FrameControl* control = nullptr);

}  // namespace tolmek
