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

static_assert(FrameControl::kStride % kRunsPerWord == 0, "slices begin at whole boxes");

// The extent of all the parts' points.
ProjectedExtent Merged(const std::array<ProjectedExtent, kMostWorkers>& parts) {
  ProjectedExtent all;
  for (const ProjectedExtent& part : parts) all.Add(part);
  return all;
}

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

// Where the bits of the ring's runs go.
struct ChangeBits {
  std::uint64_t *bottom, *top;
};

// Writes the fitted ring into Projected, with its change bits, a box of runs
// at a time: fitRuns(first, count, bits, last, worker) fits the runs from first on,
// last holding the fitted points of the run before (lastBefore(first) at a
// slice's start). Then fits the centres, which Projected holds unfitted.
// Progress as steps m ... 2m of 2m for a ring of m runs. Slices are shared
// out when sharing is given.
template <typename LastBefore, typename FitRuns>
void FitRing(PrismState& s, const RingFit& fit, FrameControl* control, WorkSharing* sharing, LastBefore lastBefore,
             FitRuns fitRuns) {
  const std::size_t count = s.Projected.size();
  const std::size_t ring = count < 2 ? 0 : (count - 2) / 2;
  const std::size_t words = ChangeWords(ring);
  SizeForFrame(s.PixelChanges, 2 * words, control);
  const ChangeBits bits{s.PixelChanges.data(), s.PixelChanges.data() + words};
  ForEachSharedSlice(sharing, control, ring, ring, 2 * ring, [&](std::size_t begin, std::size_t end, int worker) {
    RingFit::Last last = begin > 0 ? lastBefore(begin) : RingFit::Last{};
    for (std::size_t first = begin; first < end; first += kRunsPerWord) {
      fitRuns(first, std::min(kRunsPerWord, end - first), bits, last, worker);
    }
  });
  // Run 0 has no run before it.
  if (ring > 0) bits.bottom[0] |= 1, bits.top[0] |= 1;
  for (std::size_t i = 2 * ring; i < count; ++i) s.Projected[i] = fit(s.Projected[i]);
}

}  // namespace

// The ring is projected box by box. A box's bounds (PairProjection::Bounds)
// hold every projection of its runs, and the fit never decreases as a
// coordinate grows (a rounded product with a positive scale, plus the
// centre). So when the fitted bounds of a box are one point below and one
// above, every run of the box fits to those, and its runs are written
// without projecting a point: at any size that fills the area, all but the
// boxes that straddle a pixel's edge. The extent's extremes lie in boxes
// whose bounds reach past every other box's opposite bound (or the
// centres'): only those are projected for it. Nothing is stored unfitted.
void ProjectPoints(PrismState& s, FrameControl* control, WorkSharing* sharing) {
  SizeForFrame(s.Projected, s.Vertices.size(), control);
  // Rounded at the device's resolution (pixel_ratio.h).
  const PairProjection project(s.Azimuth, s.Elevation, s.PixelRatio);
  if (s.Vertices.empty()) return ComputeViewDirection(s);
  const std::size_t ring = (s.Vertices.size() - 2) / 2;
  const Point3* vertices = s.Vertices.data();
  Point2* projected = s.Projected.data();
  // The upper ring lies at one height: its points are never read.
  const std::int32_t zAbove = ring > 0 ? vertices[ring].z : 0;
  const auto bounds = [&](std::size_t first) { return project.Bounds(s.RunBoxes[first / kRunsPerWord], zAbove); };
  // The two centres, one above the other.
  ProjectedExtent extent;
  project.ProjectPairs(vertices + 2 * ring, vertices[2 * ring + 1].z, 1, projected + 2 * ring,
                       projected + 2 * ring + 1, extent);
  // Each extreme is at least as far out as the nearest bound any box has
  // on that side; the first quarter of the stage's progress. Each worker
  // gathers its own, merged after.
  std::array<ProjectedExtent, kMostWorkers> within, found;
  within.fill(extent);
  found.fill(extent);
  ForEachSharedSlice(sharing, control, ring, 0, 4 * ring, [&](std::size_t begin, std::size_t end, int worker) {
    ProjectedExtent& part = within[worker];
    for (std::size_t first = begin; first < end; first += kRunsPerWord) {
      const ProjectedBounds b = bounds(first);
      part.minU = std::min(part.minU, b.hi.u);
      part.maxU = std::max(part.maxU, b.lo.u);
      part.minV = std::min(part.minV, std::min(b.hi.vBelow, b.hi.vAbove));
      part.maxV = std::max(part.maxV, std::max(b.lo.vBelow, b.lo.vAbove));
    }
  });
  const ProjectedExtent nearest = Merged(within);
  // The boxes that may hold one; the second quarter.
  ForEachSharedSlice(sharing, control, ring, ring, 4 * ring, [&](std::size_t begin, std::size_t end, int worker) {
    for (std::size_t first = begin; first < end; first += kRunsPerWord) {
      const ProjectedBounds b = bounds(first);
      if (b.lo.u <= nearest.minU || b.hi.u >= nearest.maxU || std::min(b.lo.vBelow, b.lo.vAbove) <= nearest.minV ||
          std::max(b.hi.vBelow, b.hi.vAbove) >= nearest.maxV) {
        project.ProjectPairs(vertices + first, zAbove, std::min(kRunsPerWord, ring - first), nullptr, nullptr,
                             found[worker]);
      }
    }
  });
  const RingFit fit = ChooseFit(s, Merged(found));
  // A slice's first run is compared with the fitted points of the run
  // before it, which another worker may be writing: fitted afresh here,
  // from the same integers the projection gives it there.
  const auto lastBefore = [&](std::size_t first) {
    const ProjectedPair p = project(vertices[first - 1], zAbove);
    return RingFit::Last{fit({p.u, p.vBelow}), fit({p.u, p.vAbove})};
  };
  // Each worker projects a box's runs into its own scratch.
  struct alignas(64) Scratch {
    std::array<Point2, kRunsPerWord> below, above;
  };
  std::array<Scratch, kMostWorkers> scratch;
  FitRing(s, fit, control, sharing, lastBefore,
          [&](std::size_t first, std::size_t runs, const ChangeBits& bits, RingFit::Last& last, int worker) {
            const ProjectedBounds b = bounds(first);
            const RingFit::Last lo{fit({b.lo.u, b.lo.vBelow}), fit({b.lo.u, b.lo.vAbove})};
            const RingFit::Last hi{fit({b.hi.u, b.hi.vBelow}), fit({b.hi.u, b.hi.vAbove})};
            Point2 *to = projected + first, *toTop = projected + ring + first;
            std::uint64_t *bottomWord = bits.bottom + first / kRunsPerWord, *topWord = bits.top + first / kRunsPerWord;
            if (lo.bottom == hi.bottom && lo.top == hi.top) {
              return RingFit::Repeat(lo, to, toTop, runs, bottomWord, topWord, last);
            }
            Point2 *below = scratch[worker].below.data(), *above = scratch[worker].above.data();
            ProjectedExtent again;
            project.ProjectPairs(vertices + first, zAbove, runs, below, above, again);
            fit.FitRuns({below, above, to, toTop}, runs, bottomWord, topWord, last);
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
  const RingFit fit = ChooseFit(s, extent);
  // Fitted in place on one thread: the run before a slice is fitted already.
  const auto lastBefore = [&](std::size_t first) { return RingFit::Last{bottom[first - 1], top[first - 1]}; };
  FitRing(s, fit, control, nullptr, lastBefore,
          [&](std::size_t first, std::size_t runs, const ChangeBits& bits, RingFit::Last& last, int) {
    fit.FitRuns({bottom + first, top + first, bottom + first, top + first}, runs, bits.bottom + first / kRunsPerWord,
                bits.top + first / kRunsPerWord, last);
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
