#include "raster_capsule.h"

#include <algorithm>
#include <array>

namespace tolmek::raster {

namespace {

// The farthest a pixel can be from the segment's bounding box, in whole pixels.
constexpr int kReach = (kMaxWidePen + 1) / 2;

// Whether offset (ux, uy) from a disc's centre, nudged by (e, e^2), lies inside
// the disc of diameter w: 4 |u + nudge|^2 - w^2 < 0, decided by the first
// non-zero coefficient of that polynomial in e.
constexpr bool InsideDisc(int ux, int uy, int w) {
  const int atSample = 4 * (ux * ux + uy * uy) - w * w;
  if (atSample != 0) return atSample < 0;
  if (ux != 0) return ux < 0;  // e term: 8 ux
  return 1 + 2 * uy < 0;       // e^2 term: 4 (1 + 2 uy)
}

// For each pen width and row offset -kReach ... kReach, the column offsets a disc covers.
using DiscRows = std::array<Range, 2 * kReach + 1>;
constexpr std::array<DiscRows, kMaxWidePen + 1> kDiscRows = [] {
  std::array<DiscRows, kMaxWidePen + 1> table{};
  for (int w = kMinWidePen; w <= kMaxWidePen; ++w) {
    for (int uy = -kReach; uy <= kReach; ++uy) {
      // Built in a local: GCC 12 leaves cells of the value-initialised
      // nested array zero-filled instead of giving them Range's "none".
      Range row;
      for (int ux = -kReach; ux <= kReach; ++ux) {
        if (InsideDisc(ux, uy, w)) row = Hull(row, Range{ux, ux});
      }
      table[w][uy + kReach] = row;
    }
  }
  return table;
}();

// g(x, y) = gx x + gy y + g0; the inside is where g at the nudged sample is positive.
struct HalfPlane {
  Wide gx, gy, g0;

  // Keeps the columns of row y inside. A sample with g = 0 is inside when the
  // nudge, led by its step right, increases g.
  void Keep(Range& columns, std::int64_t y) const {
    const bool nudgeIncreases = gx > 0 || (gx == 0 && gy > 0);
    KeepAtLeast(columns, gx, (nudgeIncreases ? 0 : 1) - (gy * y + g0));
  }
};

Range DiscColumns(const Surface& surface, CanvasPoint centre, std::int64_t y, int penWidth) {
  const std::int64_t uy = y - centre.y;
  if (uy < -kReach || uy > kReach) return Range{};
  const Range offsets = kDiscRows[penWidth][uy + kReach];
  if (offsets.Empty()) return offsets;
  return Range{std::max<std::int64_t>(centre.x + offsets.lo, 0), std::min(centre.x + offsets.hi, surface.width - 1)};
}

// The four sides of the rectangle swept by the pen's diameter along a-b (a != b).
std::array<HalfPlane, 4> SweptRectangle(CanvasPoint a, CanvasPoint b, int penWidth) {
  const Wide dx = b.x - a.x, dy = b.y - a.y;
  const Wide lengthSquared = dx * dx + dy * dy;
  // Between the perpendiculars through a and b: 0 < (p - a).d < |d|^2.
  const Wide along = dx * a.x + dy * a.y;
  const HalfPlane afterA{dx, dy, -along};
  const HalfPlane beforeB{-dx, -dy, along + lengthSquared};
  // Within w/2 of the line: |cross| < w |d| / 2 with cross = (p - a) x d, i.e.
  // |2 cross| < sqrt(K) for K = w^2 |d|^2. When K is a square S^2 the bound is
  // S and samples on it follow the nudge; otherwise 2 cross <= floor(sqrt(K)),
  // written as 4 cross < 2 S + 1 so that g is odd and never zero.
  const Wide k = Wide{penWidth} * penWidth * lengthSquared;
  const Wide s = ISqrt(k);
  const bool exact = s * s == k;
  const Wide factor = exact ? 2 : 4;
  const Wide bound = exact ? s : 2 * s + 1;
  const Wide crossAtOrigin = dx * a.y - dy * a.x;  // cross = dy x - dx y + crossAtOrigin
  const HalfPlane belowBound{-factor * dy, factor * dx, bound - factor * crossAtOrigin};
  const HalfPlane aboveMinusBound{factor * dy, -factor * dx, bound + factor * crossAtOrigin};
  return {afterA, beforeB, belowBound, aboveMinusBound};
}

}  // namespace

void PaintCapsule(const Surface& surface, CanvasPoint a, CanvasPoint b, int penWidth, std::uint32_t word) {
  if (std::max(a.x, b.x) + kReach < 0 || std::min(a.x, b.x) - kReach >= surface.width) return;
  const std::int64_t firstRow = std::max<std::int64_t>(std::min(a.y, b.y) - kReach, 0);
  const std::int64_t lastRow = std::min(std::max(a.y, b.y) + kReach, surface.height - 1);
  const bool hasLength = a != b;
  const std::array<HalfPlane, 4> sides = hasLength ? SweptRectangle(a, b, penWidth) : std::array<HalfPlane, 4>{};

  for (std::int64_t y = firstRow; y <= lastRow; ++y) {
    // The capsule is convex, so the union of its three parts on a row is one run.
    Range run = Hull(DiscColumns(surface, a, y, penWidth), DiscColumns(surface, b, y, penWidth));
    if (hasLength) {
      Range inside = surface.Columns();
      for (const HalfPlane& side : sides) {
        side.Keep(inside, y);
        if (inside.Empty()) break;
      }
      run = Hull(run, inside);
    }
    surface.Span(y, run, word);
  }
}

void PaintWideOutline(const Surface& surface, std::span<const CanvasPoint> corners, int penWidth,
                      std::uint32_t word) {
  for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
    PaintCapsule(surface, corners[previous], corners[i], penWidth, word);
  }
}

}  // namespace tolmek::raster
