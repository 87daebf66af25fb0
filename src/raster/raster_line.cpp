#include "raster_line.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace tolmek::raster {

namespace {

bool Within(std::int64_t v, std::int64_t extent) { return v >= 0 && v < extent; }

}  // namespace

void PaintThinLine(const Surface& surface, CanvasPoint a, CanvasPoint b, std::uint32_t word) {
  const bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
  // Major coordinate m and minor n of both ends, the major one increasing.
  // Selects rather than branches: a small polygon's edges point anywhere.
  const CanvasPoint first = (xMajor ? b.x < a.x : b.y < a.y) ? b : a;
  const CanvasPoint last = (xMajor ? b.x < a.x : b.y < a.y) ? a : b;
  const std::int64_t am = xMajor ? first.x : first.y, an = xMajor ? first.y : first.x;
  const std::int64_t bm = xMajor ? last.x : last.y, bn = xMajor ? last.y : last.x;
  const std::int64_t majorExtent = xMajor ? surface.width : surface.height;
  const std::int64_t minorExtent = xMajor ? surface.height : surface.width;
  const std::ptrdiff_t majorStride = xMajor ? 1 : surface.width;
  const std::ptrdiff_t minorStride = xMajor ? surface.width : 1;

  const std::int64_t dMajor = bm - am, dMinor = bn - an;
  if (dMajor == 0) return;

  // Step t = m - am has minor coordinate an + floor((2 dMinor t + dMajor - 1) / (2 dMajor)):
  // the exact an + dMinor t / dMajor rounded to nearest, halves down.
  const std::int64_t twoMajor = 2 * dMajor;
  Range steps{std::max<std::int64_t>(0, -am), std::min(dMajor, majorExtent - 1 - am)};
  if (!Within(an, minorExtent) || !Within(bn, minorExtent)) {
    // The minor coordinate is monotonic in t: keep the steps where it is on the surface.
    KeepAtLeast(steps, Wide{2} * dMinor, 1 - Wide{2 * an + 1} * dMajor);
    KeepAtLeast(steps, Wide{-2} * dMinor, dMajor - Wide{2} * (minorExtent - an) * dMajor);
  }
  if (steps.Empty()) return;

  // Numerator 2 dMinor t + dMajor - 1 as minor offset q and remainder r in [0, 2 dMajor).
  std::int64_t q = 0, r = dMajor - 1;
  if (steps.lo != 0) {
    const Wide numerator = Wide{2} * dMinor * steps.lo + dMajor - 1;
    q = static_cast<std::int64_t>(FloorDiv(numerator, twoMajor));
    r = static_cast<std::int64_t>(numerator - Wide{q} * twoMajor);
  }
  // Per step the numerator grows by 2 dMinor, which |dMinor| <= dMajor splits
  // into at most one whole minor step and a remainder.
  const std::int64_t stepQ = dMinor < 0 ? -1 : (dMinor == dMajor ? 1 : 0);
  const std::int64_t stepR = 2 * dMinor - stepQ * twoMajor;

  std::ptrdiff_t index = (am + steps.lo) * majorStride + (an + q) * minorStride;
  for (std::int64_t t = steps.lo; t <= steps.hi; ++t) {
    surface.words[index] = word;
    index += majorStride + stepQ * minorStride;
    r += stepR;
    const bool carry = r >= twoMajor;
    r -= carry ? twoMajor : 0;
    index += carry ? minorStride : 0;
  }
}

bool HasEdge(std::span<const CanvasPoint> polygon, CanvasPoint a, CanvasPoint b) {
  for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
    const CanvasPoint c = polygon[previous], d = polygon[i];
    if ((a == c && b == d) || (a == d && b == c)) return true;
  }
  return false;
}

void PaintThinOutline(const Surface& surface, std::span<const CanvasPoint> corners, std::uint32_t word,
                      std::span<const CanvasPoint> leftToNext) {
  for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
    const CanvasPoint a = corners[previous], b = corners[i];
    if (!leftToNext.empty() && HasEdge(leftToNext, a, b)) continue;
    // An edge of at most one step each way is just its two ends (none when
    // they coincide); a many-sided prism's rim is nearly all such edges, and
    // they are spared the general setup.
    if (std::abs(b.x - a.x) <= 1 && std::abs(b.y - a.y) <= 1) {
      if (a == b) continue;
      for (const CanvasPoint& p : {a, b}) {
        if (Within(p.x, surface.width) && Within(p.y, surface.height)) surface.words[p.y * surface.width + p.x] = word;
      }
      continue;
    }
    PaintThinLine(surface, a, b, word);
  }
}

}  // namespace tolmek::raster
