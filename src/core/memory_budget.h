#pragma once
// How many runs of ring points a frame may hold in the memory the process
// may still take.

#include <cstdint>

#include "prism_state.h"

namespace tolmek {

// Bytes the mesh and its projection take for a ring of m runs: its 2m + 2
// distinct points with their projections, the m run starts and 3m normals.
std::uint64_t MeshBytes(std::int64_t runs);

// Bytes one frame holds at once for m runs: the mesh, its projection and a
// picture of the drawing area of its own (a frame made away from the window).
std::uint64_t FrameBytes(std::int64_t runs);

// The run count whose arrays the state's present capacity already holds.
std::int64_t HeldRuns(const PrismState& state);

// The most runs a frame can be made for, given the bytes the process may
// still take and the runs its arrays already hold: arrays that are reused
// need only the difference; arrays that grow are counted as if old and new
// were held at once, a margin, since they free the old ones first.
std::int64_t MaxRunCount(std::uint64_t headroomBytes, std::int64_t heldRuns);

// MaxRunCount for the memory this process may still take, read now, and the
// arrays the state holds.
std::int64_t RunLimitNow(const PrismState& state);

}  // namespace tolmek
