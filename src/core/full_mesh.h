#pragma once
// The full mesh the runs stand for: 2n + 2 vertices and 3n faces with their
// normals, read one at a time in index order, so that nothing the size of n
// is held while it is written out.

#include <cstddef>
#include <cstdint>

#include "prism_mesh.h"
#include "prism_state.h"

namespace tolmek {

// The ring index after the last of run r.
inline std::int64_t RunEnd(const PrismState& s, std::size_t r) {
  return r + 1 < s.RunStarts.size() ? s.RunStarts[r + 1] : s.SideCount;
}

// Calls visit(i, run, last) for every ring index i = 0 ... n - 1 in order:
// run is the run it lies in, last whether it is that run's last index.
template <typename Visit>
void ForEachRingIndex(const PrismState& s, Visit visit) {
  for (std::size_t r = 0; r < s.RunStarts.size(); ++r) {
    const std::int64_t end = RunEnd(s, r);
    for (std::int64_t i = s.RunStarts[r]; i < end; ++i) visit(i, r, i + 1 == end);
  }
}

// Calls visit(index, entry) for every vertex of the full mesh in index order;
// entry is the index of the same point in Vertices and Projected.
template <typename Visit>
void ForEachFullVertex(const PrismState& s, Visit visit) {
  const std::int64_t n = s.SideCount;
  const std::size_t runs = s.RunStarts.size();
  ForEachRingIndex(s, [&](std::int64_t i, std::size_t r, bool) { visit(i, r); });
  ForEachRingIndex(s, [&](std::int64_t i, std::size_t r, bool) { visit(n + i, runs + r); });
  visit(2 * n, 2 * runs);
  visit(2 * n + 1, 2 * runs + 1);
}

// Calls visit(index, face, normal) for every face of the full mesh in index
// order. A face from one run to the next has the normal of the runs' face;
// one between two points of a run has the zero normal (ComputeNormals).
template <typename Visit>
void ForEachFullFace(const PrismState& s, Visit visit) {
  const std::int64_t n = s.SideCount;
  for (int group = 0; group < kFaceGroups; ++group) {
    ForEachRingIndex(s, [&](std::int64_t i, std::size_t r, bool last) {
      const FaceQuad face = RingFace(static_cast<FaceGroup>(group), i, n);
      visit(group * n + i, face, last ? RunNormal(s, static_cast<FaceGroup>(group), r) : Vector3{});
    });
  }
}

}  // namespace tolmek
