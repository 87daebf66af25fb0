#include "memory_budget.h"

#include <algorithm>

#include "drawing_area.h"
#include "memory_limits.h"

namespace tolmek {

namespace {

// No ring has more runs than points, and no more points than 2^31 - 1.
constexpr std::int64_t kMostRuns = 2147483647;

}  // namespace

std::uint64_t MeshBytes(std::int64_t runs) {
  const auto m = static_cast<std::uint64_t>(std::clamp<std::int64_t>(runs, 0, kMostRuns));
  const std::uint64_t points = 2 * m + 2;
  return points * (sizeof(Point3) + sizeof(Point2)) + m * sizeof(std::int32_t) + 3 * m * sizeof(Vector3);
}

std::uint64_t FrameBytes(std::int64_t runs) {
  constexpr std::uint64_t kPictureBytes = std::uint64_t{kAreaWidth} * kAreaHeight * sizeof(std::uint32_t);
  return MeshBytes(runs) + kPictureBytes;
}

std::int64_t HeldRuns(const PrismState& s) {
  const auto byPoints = static_cast<std::int64_t>(std::min(s.Vertices.capacity(), s.Projected.capacity()));
  const auto byRuns = static_cast<std::int64_t>(std::min(s.RunStarts.capacity(), s.Normals.capacity() / 3));
  return std::max<std::int64_t>(0, std::min((byPoints - 2) / 2, byRuns));
}

std::int64_t MaxRunCount(std::uint64_t headroomBytes, std::int64_t heldRuns) {
  // A quarter stays for the window, the toolkit and the allocator's own books.
  const std::uint64_t budget = headroomBytes / 4 * 3;
  const std::uint64_t bytesPerRun = MeshBytes(2) - MeshBytes(1);
  const auto runsIn = [&](std::uint64_t bytes) {
    const std::uint64_t fixed = FrameBytes(0);
    return bytes <= fixed ? std::int64_t{0}
                          : static_cast<std::int64_t>(std::min<std::uint64_t>((bytes - fixed) / bytesPerRun,
                                                                               kMostRuns));
  };
  const std::int64_t held = std::clamp<std::int64_t>(heldRuns, 0, kMostRuns);
  // Growing: only the headroom counts, as if the old arrays stayed while the
  // new are filled (they are freed first; the rest is margin). Up to the held
  // size, the held bytes count as well.
  const std::int64_t growing = runsIn(budget);
  const std::int64_t reusing = std::min(held, runsIn(budget + std::min(MeshBytes(held), kNoLimit - budget)));
  return std::max(growing, reusing);
}

std::int64_t RunLimitNow(const PrismState& state) {
  return MaxRunCount(ReadMemoryHeadroom().Smallest(), HeldRuns(state));
}

}  // namespace tolmek
