#pragma once
// The polygon mesh of a right prism with a regular n-gon as its base.

#include <cstdint>

#include "frame_control.h"
#include "prism_state.h"

namespace tolmek {

// Builds Vertices (2n + 2), Faces (3n) and, as its last step, Normals for
// n = state.SideCount, a start angle of 0 degrees, state.Radius,
// state.PrismHeight and the centre. The arrays are resized in place.
// Throws as CheckSideCount does, before allocating.
// With a control, it may stop part way (FrameCancelled).
void BuildPrism(PrismState& state, FrameControl* control = nullptr);

// Throws std::invalid_argument when sideCount is below 3 (the window never
// lets it below 4), and OutOfMemoryError when it exceeds limit or the count
// whose faces can be indexed.
void CheckSideCount(std::int32_t sideCount, std::int32_t limit = kMaxIndexableSides);

// One normal per face: the cross product of the face's first two edges,
// (b - a) x (c - b), taken in integer arithmetic wide enough not to overflow.
void ComputeNormals(PrismState& state, FrameControl* control = nullptr);

}  // namespace tolmek
