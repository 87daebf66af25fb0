#pragma once
// The polygon mesh of a right prism with a regular n-gon as its base, held as
// the mesh of a prism on the ring's distinct points (prism_state.h).

#include <cstddef>
#include <cstdint>
#include <limits>

#include "frame_control.h"
#include "prism_state.h"

namespace tolmek {

// The faces' three groups, in painting order.
enum class FaceGroup { BottomCap, TopCap, Side };
inline constexpr int kFaceGroups = 3;
// The groups whose normals are kept: all but the bottom cap.
inline constexpr int kKeptNormalGroups = 2;

// The face of a group between ring positions i and next of a prism whose
// ring has ringSize points, as indices into its vertex list (the ring, the
// ring above it, the bottom centre, the top centre):
//   bottom cap (i, i, next, 2 ringSize), top cap (2 ringSize + 1,
//   ringSize + next, ringSize + i, ringSize + i), side (ringSize + i,
//   ringSize + next, next, i).
// With ringSize n and next = i + 1 (0 after the last) it is the full mesh's
// face group * n + i; with ringSize m it is a face of the runs' prism.
inline FaceQuad PrismFace(FaceGroup group, std::int64_t i, std::int64_t next, std::int64_t ringSize) {
  switch (group) {
    case FaceGroup::BottomCap:
      return {i, i, next, 2 * ringSize};
    case FaceGroup::TopCap:
      return {2 * ringSize + 1, ringSize + next, ringSize + i, ringSize + i};
    case FaceGroup::Side:
      break;
  }
  return {ringSize + i, ringSize + next, next, i};
}

// The face of a group from ring position i to the next one, the first after
// the last.
inline FaceQuad RingFace(FaceGroup group, std::int64_t i, std::int64_t ringSize) {
  return PrismFace(group, i, i + 1 < ringSize ? i + 1 : 0, ringSize);
}

// The most runs a ring of sideCount points on radius can have, for sizing its
// arrays and the memory check: each run after the first moves x or y by at
// least one, and in a turn each rounded coordinate rises and falls by at
// most 4 |radius| in all. Never more than sideCount.
std::int64_t MaxRingRuns(std::int32_t sideCount, std::int32_t radius);

// Calls visit(array, count) for each of the mesh's arrays, in the order a
// build gives them room, with the elements it takes for a ring of m runs:
// RunStarts m, Vertices 2m + 2, Normals 2m, Projected 2m + 2, PixelChanges
// 2 ChangeWords(m), RunBoxes and SideNormalBoxes ChangeWords(m) each.
template <typename State, typename Visit>
void ForEachMeshArray(State& state, std::size_t runs, Visit visit) {
  visit(state.RunStarts, runs);
  visit(state.Vertices, 2 * runs + 2);
  visit(state.Normals, kKeptNormalGroups * runs);
  visit(state.Projected, 2 * runs + 2);
  visit(state.PixelChanges, 2 * ChangeWords(runs));
  visit(state.RunBoxes, ChangeWords(runs));
  visit(state.SideNormalBoxes, ChangeWords(runs));
}

// Builds RunStarts, Vertices, RunBoxes and, as its last step, Normals for
// n = state.SideCount, a start angle of 0 degrees, state.Radius,
// state.PrismHeight and the centre. The ring is evaluated once, point by
// point, and only its runs are kept. Throws as CheckMeshSize does (with no
// run limit), before allocating. Then, before anything else, gives all the
// mesh's arrays (the view's too) room for MaxRingRuns: if any of them needs
// a new block, every one is freed before the first new one is made, so that
// it holds at each allocation what a state that never held arrays would
// (the memory bound counts on it). With a control, it may stop part way
// (FrameCancelled).
void BuildPrism(PrismState& state, FrameControl* control = nullptr);

inline constexpr std::int64_t kNoRunLimit = std::numeric_limits<std::int64_t>::max();

// Throws std::invalid_argument when the side count is below 3 (the window
// never lets it below 4), and OutOfMemoryError when the ring may have more
// runs than runLimit.
void CheckMeshSize(const MeshInputs& mesh, std::int64_t runLimit = kNoRunLimit);

// The normal of a face whose first three corners are p1, p2, p3: the cross
// product (p2 - p1) x (p3 - p2), taken in integer arithmetic wide enough not
// to overflow, then converted to doubles. The fourth corner takes no part.
Vector3 FaceNormal(const Point3& p1, const Point3& p2, const Point3& p3);

// One normal per top and side face from a run to the next (Normals' layout
// in prism_state.h), and the boxes around the side normals. The faces
// between equal points inside a run need none: their first two corners, or
// their last three, coincide, so their normal is zero; so do a bottom
// face's first two.
void ComputeNormals(PrismState& state, FrameControl* control = nullptr);

// The normals Normals keeps for a group other than the bottom cap, run by run.
inline const Vector3* KeptNormals(const PrismState& state, FaceGroup group) {
  return state.Normals.data() + (static_cast<std::size_t>(group) - 1) * state.RunStarts.size();
}

// The normal of the group's face from run r to the next run: zero for the
// bottom cap, else as Normals keeps it.
inline Vector3 RunNormal(const PrismState& state, FaceGroup group, std::size_t r) {
  if (group == FaceGroup::BottomCap) return {};
  return KeptNormals(state, group)[r];
}

}  // namespace tolmek
