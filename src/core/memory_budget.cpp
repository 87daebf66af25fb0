#include "memory_budget.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "drawing_area.h"
#include "frame_allocator.h"
#include "prism_mesh.h"

namespace tolmek {

namespace {

// No ring has more runs than points, and no more points than 2^31 - 1.
constexpr std::int64_t kMostRuns = 2147483647;

constexpr std::uint64_t kPictureBytes = std::uint64_t{kAreaWidth} * kAreaHeight * sizeof(std::uint32_t);

template <typename Array>
constexpr std::size_t kElementBytes = sizeof(typename std::remove_cvref_t<Array>::value_type);

// Calls visit(bytes) for each of the mesh's arrays for a ring of m runs, in
// the order a build makes them.
template <typename Visit>
void ForEachArrayBytes(std::int64_t runs, Visit visit) {
  const PrismState none;
  const auto m = static_cast<std::size_t>(std::clamp<std::int64_t>(runs, 0, kMostRuns));
  ForEachMeshArray(none, m, [&](const auto& array, std::size_t count) {
    visit(std::uint64_t{count} * kElementBytes<decltype(array)>);
  });
}


}  // namespace

std::uint64_t MeshBytes(std::int64_t runs) {
  std::uint64_t total = 0;
  ForEachArrayBytes(runs, [&](std::uint64_t bytes) { total += bytes; });
  return total;
}

std::uint64_t FramePeakBytes(std::int64_t runs) {
  std::uint64_t held = kPictureBytes, peak = held;
  ForEachArrayBytes(runs, [&](std::uint64_t bytes) {
    const BlockFootprint block = FootprintOf(bytes);
    peak = std::max(peak, held + block.whileMaking);
    held += block.made;
  });
  return peak;
}

std::int64_t MaxRunCount(std::uint64_t headroomBytes) {
  // The frame's own peak is counted whole, page by page; an eighth stays for
  // what the window, the toolkit and the allocator's books take meanwhile.
  const std::uint64_t budget = headroomBytes - headroomBytes / 8;
  if (FramePeakBytes(0) > budget) return 0;
  // The peak never falls as the runs grow: the largest that fits, by halves.
  std::int64_t fits = 0, over = kMostRuns + 1;
  while (over - fits > 1) {
    const std::int64_t middle = fits + (over - fits) / 2;
    if (FramePeakBytes(middle) <= budget) {
      fits = middle;
    } else {
      over = middle;
    }
  }
  return fits;
}

MemoryReleased ArraysReleased(const PrismState& state) {
  MemoryReleased released;
  ForEachMeshArray(state, 0, [&](const auto& array, std::size_t) {
    const std::size_t elementBytes = kElementBytes<decltype(array)>;
    const BlockFootprint block = FootprintOf(array.capacity() * elementBytes);
    if (!block.givenBack) return;
    released.mapped += block.made;
    released.written += array.size() * elementBytes;
  });
  return released;
}

std::int64_t RunLimitNow(const PrismState& state) {
  return MaxRunCount(ReadMemoryHeadroom(ArraysReleased(state)).Smallest());
}

}  // namespace tolmek
