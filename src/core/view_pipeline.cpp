#include "view_pipeline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "array_sizing.h"
#include "extended.h"
#include "pair_projection.h"
#include "pixel_ratio.h"
#include "scaled_round.h"

namespace tolmek {

void ConvertViewAngles(PrismState& s) {
  s.Azimuth = DegreesToRadians(s.AzimuthDeg);
  s.Elevation = DegreesToRadians(s.ElevationDeg);
}

namespace {

// The smallest and largest coordinates of the projected points.
struct Extent {
  std::int64_t minU = INT64_MAX, maxU = INT64_MIN, minV = INT64_MAX, maxV = INT64_MIN;
  void Add(std::int64_t u, std::int64_t v) {
    minU = std::min(minU, u);
    maxU = std::max(maxU, u);
    minV = std::min(minV, v);
    maxV = std::max(maxV, v);
  }
};

// FitToImage's choice and move for points of this extent, with the change
// bits; progress as steps m ... 2m of 2m for a ring of m runs.
void FitWithin(PrismState& s, const Extent& extent, FrameControl* control) {
  // 64-bit spans: projections of 32-bit coordinates span up to about 2^33.
  std::int64_t spanU = extent.maxU - extent.minU, spanV = extent.maxV - extent.minV;
  if (spanU == 0) spanU = 1;
  if (spanV == 0) spanV = 1;
  // The spans and the room are device pixels (pixel_ratio.h).
  const DeviceArea area = AreaAt(s.PixelRatio);
  const auto kx = static_cast<double>(area.roomU / spanU);
  const auto ky = static_cast<double>(area.roomV / spanV);
  s.DrawScale = ChooseDrawScale(kx, ky);

  const double scale = s.DrawScale;
  // Round(w * 1) is w for every 64-bit w (the extended mantissa holds it).
  const auto fit = [scale](std::int64_t w, std::int64_t centre) {
    return (scale == 1 ? w : ScaledRound(w, scale)) + centre;
  };
  const auto fitPoint = [&](const Point2& p) { return Point2{fit(p.u, area.centreU), fit(p.v, area.centreV)}; };
  const std::size_t count = s.Projected.size();
  const std::size_t ring = count < 2 ? 0 : (count - 2) / 2;
  const std::size_t words = ChangeWords(ring);
  SizeForFrame(s.PixelChanges, 2 * words, control);
  Point2 *bottom = s.Projected.data(), *top = bottom + ring;
  std::uint64_t *bottomChanges = s.PixelChanges.data(), *topChanges = bottomChanges + words;
  // A ring point and the one above it share u: it is fitted once for both.
  Point2 lastBottom, lastTop;
  ForEachSlice(control, ring, ring, 2 * ring, [&](std::size_t begin, std::size_t end) {
    static_assert(FrameControl::kStride % 64 == 0, "slices begin at whole words");
    for (std::size_t word = begin / 64; word * 64 < end; ++word) {
      std::uint64_t bottomBits = 0, topBits = 0;
      for (std::size_t r = word * 64; r < std::min(end, word * 64 + 64); ++r) {
        const Point2 b = fitPoint(bottom[r]);
        const Point2 t{top[r].u == bottom[r].u ? b.u : fit(top[r].u, area.centreU), fit(top[r].v, area.centreV)};
        bottomBits |= std::uint64_t{r == 0 || b != lastBottom} << (r % 64);
        topBits |= std::uint64_t{r == 0 || t != lastTop} << (r % 64);
        bottom[r] = lastBottom = b;
        top[r] = lastTop = t;
      }
      bottomChanges[word] = bottomBits;
      topChanges[word] = topBits;
    }
  });
  for (std::size_t i = 2 * ring; i < count; ++i) s.Projected[i] = fitPoint(s.Projected[i]);
}

}  // namespace

void ProjectPoints(PrismState& s, FrameControl* control) {
  SizeForFrame(s.Projected, s.Vertices.size(), control);
  // Two points with the same x and y share u and the sum that v is made of:
  // each is computed once for both. Rounded at the device's resolution
  // (pixel_ratio.h). The extent for the fit is gathered on the way, so the
  // points are read once less.
  const PairProjection project(s.Azimuth, s.Elevation, s.PixelRatio);
  Extent extent;
  const auto projectPair = [&](std::size_t below, std::size_t above) {
    const ProjectedPair pair = project(s.Vertices[below], s.Vertices[above].z);
    s.Projected[below] = {pair.u, pair.vBelow};
    s.Projected[above] = {pair.u, pair.vAbove};
    extent.Add(pair.u, pair.vBelow);
    extent.Add(pair.u, pair.vAbove);
  };
  if (s.Vertices.empty()) return ComputeViewDirection(s);
  const std::size_t ring = (s.Vertices.size() - 2) / 2;
  // The projection is the first half of the stage's progress, the fit the
  // second.
  ForEachSlice(control, ring, 0, 2 * ring, [&](std::size_t begin, std::size_t end) {
    for (std::size_t r = begin; r < end; ++r) projectPair(r, ring + r);
  });
  projectPair(2 * ring, 2 * ring + 1);
  FitWithin(s, extent, control);
  ComputeViewDirection(s);
}

double ChooseDrawScale(double kx, double ky) {
  if (kx > 1) return 1;
  if (ky > 1) return kx;
  return std::max(kx, ky);
}

void FitToImage(PrismState& s, FrameControl* control) {
  if (s.Projected.empty()) return;
  // The extent is the first half of the stage's progress.
  const std::size_t count = s.Projected.size();
  Extent extent;
  ForEachSlice(control, count, 0, 2 * count, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) extent.Add(s.Projected[i].u, s.Projected[i].v);
  });
  FitWithin(s, extent, control);
}

void ComputeViewDirection(PrismState& s) {
  const Extended a = s.Azimuth, e = s.Elevation;
  s.ViewDir = {static_cast<double>(std::cos(e) * std::cos(a)),
               static_cast<double>(std::cos(e) * std::sin(a)), static_cast<double>(std::sin(e))};
}

double FacingDot(const Vector3& n, const Vector3& v) {
  return static_cast<double>(static_cast<Extended>(n.x) * v.x + static_cast<Extended>(n.y) * v.y +
                             static_cast<Extended>(n.z) * v.z);
}

}  // namespace tolmek
