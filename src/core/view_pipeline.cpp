#include "view_pipeline.h"

#include <algorithm>
#include <cmath>

#include "array_sizing.h"
#include "extended.h"
#include "pair_projection.h"
#include "pixel_ratio.h"

namespace tolmek {

void ConvertViewAngles(PrismState& s) {
  s.Azimuth = DegreesToRadians(s.AzimuthDeg);
  s.Elevation = DegreesToRadians(s.ElevationDeg);
}

void ProjectPoints(PrismState& s, FrameControl* control) {
  SizeForFrame(s.Projected, s.Vertices.size(), control);
  // Two points with the same x and y share u and the sum that v is made of:
  // each is computed once for both. Rounded at the device's resolution
  // (pixel_ratio.h).
  const PairProjection project(s.Azimuth, s.Elevation, s.PixelRatio);
  const auto projectPair = [&](std::size_t below, std::size_t above) {
    const ProjectedPair pair = project(s.Vertices[below], s.Vertices[above].z);
    s.Projected[below] = {pair.u, pair.vBelow};
    s.Projected[above] = {pair.u, pair.vAbove};
  };
  const std::size_t ring = s.Vertices.size() < 2 ? 0 : (s.Vertices.size() - 2) / 2;
  // The projection is the first half of the stage's progress, fitting
  // (FitToImage) the second.
  for (std::size_t r = 0; r < ring; ++r) {
    if (control) control->Step(r, 2 * ring);
    projectPair(r, ring + r);
  }
  if (!s.Vertices.empty()) projectPair(2 * ring, 2 * ring + 1);
  FitToImage(s, control);
  ComputeViewDirection(s);
}

double ChooseDrawScale(double kx, double ky) {
  if (kx > 1) return 1;
  if (ky > 1) return kx;
  return std::max(kx, ky);
}

void FitToImage(PrismState& s, FrameControl* control) {
  if (s.Projected.empty()) return;
  // Two passes over the points, each a quarter of the projection stage's
  // progress after its first half.
  const std::size_t count = s.Projected.size();
  std::int64_t minU = s.Projected[0].u, maxU = minU;
  std::int64_t minV = s.Projected[0].v, maxV = minV;
  ForEachSlice(control, count, 2 * count, 4 * count, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const Point2& p = s.Projected[i];
      minU = std::min(minU, p.u);
      maxU = std::max(maxU, p.u);
      minV = std::min(minV, p.v);
      maxV = std::max(maxV, p.v);
    }
  });
  // 64-bit spans: projections of 32-bit coordinates span up to about 2^33.
  std::int64_t spanU = maxU - minU, spanV = maxV - minV;
  if (spanU == 0) spanU = 1;
  if (spanV == 0) spanV = 1;
  // The spans and the room are device pixels (pixel_ratio.h).
  const DeviceArea area = AreaAt(s.PixelRatio);
  const auto kx = static_cast<double>(area.roomU / spanU);
  const auto ky = static_cast<double>(area.roomV / spanV);
  s.DrawScale = ChooseDrawScale(kx, ky);

  const Extended scale = s.DrawScale;
  ForEachSlice(control, count, 3 * count, 4 * count, [&](std::size_t begin, std::size_t end) {
    // Round(w * 1) is w for every 64-bit w (the extended mantissa holds it).
    if (scale == 1) {
      for (std::size_t i = begin; i < end; ++i) {
        s.Projected[i] = {s.Projected[i].u + area.centreU, s.Projected[i].v + area.centreV};
      }
      return;
    }
    for (std::size_t i = begin; i < end; ++i) {
      Point2& p = s.Projected[i];
      p = {RoundToInt64(p.u * scale) + area.centreU, RoundToInt64(p.v * scale) + area.centreV};
    }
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
