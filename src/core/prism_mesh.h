#pragma once
// The polygon mesh of a right prism with a regular n-gon as its base.

#include <cstdint>

#include "prism_state.h"

namespace tolmek {

// Builds Vertices (2n + 2), Faces (3n) and, as its last step, Normals for
// n = state.SideCount, a start angle of 0 degrees, state.Radius,
// state.PrismHeight and the centre. The arrays are resized in place.
// Throws OutOfMemoryError, before allocating, when n exceeds MaxSideCount(),
// and std::invalid_argument when n < 3 (the window never lets it below 4).
void BuildPrism(PrismState& state);

// One normal per face: the cross product of the face's first two edges,
// (b - a) x (c - b), taken in integer arithmetic wide enough not to overflow.
void ComputeNormals(PrismState& state);

// Bytes the mesh and its projection take for n sides.
std::uint64_t MeshBytes(std::int64_t sideCount);

// The largest side count BuildPrism accepts: the smaller of what 32-bit face
// indices can address and what half of this machine's physical memory holds.
std::int32_t MaxSideCount();

}  // namespace tolmek
