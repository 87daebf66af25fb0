#pragma once
// How many runs of ring points a frame may hold in the memory the process
// may still take.

#include <cstdint>

#include "memory_limits.h"
#include "prism_state.h"

namespace tolmek {

// Bytes the mesh's arrays hold for a ring of m runs: its 2m + 2 distinct
// points with their projections, the m run starts, 2m normals and 2m change bits.
std::uint64_t MeshBytes(std::int64_t runs);

// The most memory a frame of m runs holds at once, from a state that holds
// no arrays: a picture of the drawing area of its own (a frame made away from
// the window) and the mesh's arrays as the allocator maps them, at the moment
// the last of them is made. A build holds no more than that whatever came
// before it: it frees the old arrays before it makes the first new one.
std::uint64_t FramePeakBytes(std::int64_t runs);

// The most runs whose FramePeakBytes fits in the bytes the process could
// take with no arrays held, less an eighth kept for the window, the toolkit
// and the allocator's own books.
std::int64_t MaxRunCount(std::uint64_t headroomBytes);

// What freeing the state's arrays gives back: their mappings (under the
// address-space and data limits) and the part of them written (at least what
// is resident: the memory available and the control group's). Blocks from
// the heap give nothing: the heap keeps them.
MemoryReleased ArraysReleased(const PrismState& state);

// MaxRunCount for the memory this process may still take, read now, with the
// state's arrays counted as freed: a prism gets the answer it would get from
// a state that never held any.
std::int64_t RunLimitNow(const PrismState& state);

}  // namespace tolmek
