#pragma once
// How many sides a frame may have in the memory the process may still take.

#include <cstdint>

#include "prism_state.h"

namespace tolmek {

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

// MaxSideCount for the memory this process may still take, read now, and the
// arrays the state holds.
std::int32_t SideLimitNow(const PrismState& state);

}  // namespace tolmek
