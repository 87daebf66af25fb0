#include "view_pipeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "array_sizing.h"
#include "extended.h"
#include "pair_projection.h"
#include "pixel_ratio.h"
#include "ring_fit.h"

namespace tolmek {

void ConvertViewAngles(PrismState& s) {
  s.Azimuth = DegreesToRadians(s.AzimuthDeg);
  s.Elevation = DegreesToRadians(s.ElevationDeg);
}

namespace {

// Runs fitted at once: the unfitted points of a chunk fit in the first
// level cache.
constexpr std::size_t kChunkRuns = 256;

// Chooses DrawScale for points of this extent; the fit that goes with it.
RingFit ChooseFit(PrismState& s, const ProjectedExtent& extent) {
  // 64-bit spans: projections of 32-bit coordinates span up to about 2^33.
  std::int64_t spanU = extent.maxU - extent.minU, spanV = extent.maxV - extent.minV;
  if (spanU == 0) spanU = 1;
  if (spanV == 0) spanV = 1;
  // The spans and the room are device pixels (pixel_ratio.h).
  const DeviceArea area = AreaAt(s.PixelRatio);
  const auto kx = static_cast<double>(area.roomU / spanU);
  const auto ky = static_cast<double>(area.roomV / spanV);
  s.DrawScale = ChooseDrawScale(kx, ky);
  return {s.DrawScale, area.centreU, area.centreV};
}

// Writes the fitted ring into Projected, with its change bits, a chunk of
// runs at a time: unfitted(first, count) gives the chunk's unfitted points
// and where their fitted ones go. Then fits the centres, which Projected
// holds unfitted. Progress as steps m ... 2m of 2m for a ring of m runs.
template <typename Unfitted>
void FitRing(PrismState& s, const RingFit& fit, FrameControl* control, Unfitted unfitted) {
  const std::size_t count = s.Projected.size();
  const std::size_t ring = count < 2 ? 0 : (count - 2) / 2;
  const std::size_t words = ChangeWords(ring);
  SizeForFrame(s.PixelChanges, 2 * words, control);
  std::uint64_t *bottomChanges = s.PixelChanges.data(), *topChanges = bottomChanges + words;
  RingFit::Last last;
  static_assert(FrameControl::kStride % kChunkRuns == 0 && kChunkRuns % 64 == 0, "chunks begin at whole words");
  ForEachSlice(control, ring, ring, 2 * ring, [&](std::size_t begin, std::size_t end) {
    for (std::size_t first = begin; first < end; first += kChunkRuns) {
      const std::size_t runs = std::min(kChunkRuns, end - first);
      fit.FitRuns(unfitted(first, runs), runs, bottomChanges + first / 64, topChanges + first / 64, last);
    }
  });
  // Run 0 has no run before it.
  if (ring > 0) bottomChanges[0] |= 1, topChanges[0] |= 1;
  for (std::size_t i = 2 * ring; i < count; ++i) s.Projected[i] = fit(s.Projected[i]);
}

}  // namespace

void ProjectPoints(PrismState& s, FrameControl* control) {
  SizeForFrame(s.Projected, s.Vertices.size(), control);
  // Two points with the same x and y share u and the sum that v is made of:
  // each is computed once for both. Rounded at the device's resolution
  // (pixel_ratio.h).
  const PairProjection project(s.Azimuth, s.Elevation, s.PixelRatio);
  ProjectedExtent extent;
  if (s.Vertices.empty()) return ComputeViewDirection(s);
  const std::size_t ring = (s.Vertices.size() - 2) / 2;
  const Point3* vertices = s.Vertices.data();
  Point2* projected = s.Projected.data();
  // The upper ring lies at one height. Its points are never read: the ring
  // is projected twice, for the extent and then into the fit, as that
  // reads far less memory than writing the projections and reading them
  // back. The first pass is the first half of the stage's progress.
  const std::int32_t zAbove = ring > 0 ? vertices[ring].z : 0;
  ForEachSlice(control, ring, 0, 2 * ring, [&](std::size_t begin, std::size_t end) {
    project.ProjectPairs(vertices + begin, zAbove, end - begin, nullptr, nullptr, extent);
  });
  // The two centres, one above the other.
  project.ProjectPairs(vertices + 2 * ring, vertices[2 * ring + 1].z, 1, projected + 2 * ring,
                       projected + 2 * ring + 1, extent);
  std::array<Point2, kChunkRuns> below, above;
  FitRing(s, ChooseFit(s, extent), control, [&](std::size_t first, std::size_t runs) {
    ProjectedExtent again;
    project.ProjectPairs(vertices + first, zAbove, runs, below.data(), above.data(), again);
    return RingFit::Ring{below.data(), above.data(), projected + first, projected + ring + first};
  });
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
  ProjectedExtent extent;
  ForEachSlice(control, count, 0, 2 * count, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) extent.Add(s.Projected[i].u, s.Projected[i].v);
  });
  Point2 *bottom = s.Projected.data(), *top = bottom + (count < 2 ? 0 : (count - 2) / 2);
  FitRing(s, ChooseFit(s, extent), control, [&](std::size_t first, std::size_t) {
    return RingFit::Ring{bottom + first, top + first, bottom + first, top + first};
  });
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
