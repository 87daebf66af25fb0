#pragma once
// The polygon mesh of a right prism with a regular n-gon as its base.

#include <cstdint>

#include "frame_control.h"
#include "prism_state.h"

namespace tolmek {

// Builds Vertices (2n + 2), Faces (3n) and, as its last step, Normals for
// n = state.SideCount, a start angle of 0 degrees, state.Radius,
// state.PrismHeight and the centre. The arrays are resized in place, and
// MeshBuiltFor records the inputs once they are complete.
// Throws as CheckSideCount does, before allocating.
// With a control, it may stop part way (FrameCancelled).
void BuildPrism(PrismState& state, FrameControl* control = nullptr);

// Throws OutOfMemoryError when state.SideCount exceeds state.SideLimit, and
// std::invalid_argument when it is below 3 (the window never lets it below 4).
void CheckSideCount(const PrismState& state);

// Whether the arrays hold the complete mesh, normals included, that
// BuildPrism would make from the state's present inputs.
bool MeshIsCurrent(const PrismState& state);

// One normal per face: the cross product of the face's first two edges,
// (b - a) x (c - b), taken in integer arithmetic wide enough not to overflow.
void ComputeNormals(PrismState& state, FrameControl* control = nullptr);

// Bytes the mesh and its projection take for n sides.
std::uint64_t MeshBytes(std::int64_t sideCount);

// Bytes one frame holds at once for n sides: the mesh, its projection and a
// picture of the drawing area of its own (a frame made away from the window).
std::uint64_t FrameBytes(std::int64_t sideCount);

// The side count whose arrays the state's present capacity already holds.
std::int64_t HeldSides(const PrismState& state);

// The largest side count a frame can be made for, given the bytes the process
// may still take and the sides its arrays already hold: arrays that are
// reused need only the difference; arrays that grow are counted as if old and
// new were held at once, a margin, since they free the old ones first.
// Never more than kMaxIndexableSides.
std::int32_t MaxSideCount(std::uint64_t headroomBytes, std::int64_t heldSides);

// Sets state.SideLimit from the memory this process may still take, read now,
// and the arrays the state already holds. Once per press, not per frame.
void LimitSidesToMemory(PrismState& state);

}  // namespace tolmek
