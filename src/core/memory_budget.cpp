#include "memory_budget.h"

#include <algorithm>

#include "drawing_area.h"
#include "memory_limits.h"

namespace tolmek {

std::uint64_t MeshBytes(std::int64_t sideCount) {
  const auto n = static_cast<std::uint64_t>(sideCount < 0 ? 0 : sideCount);
  const std::uint64_t vertices = 2 * n + 2;
  const std::uint64_t faces = 3 * n;
  return vertices * (sizeof(Point3) + sizeof(Point2)) + faces * (sizeof(FaceQuad) + sizeof(Vector3));
}

std::uint64_t FrameBytes(std::int64_t sideCount) {
  constexpr std::uint64_t kPictureBytes = std::uint64_t{kAreaWidth} * kAreaHeight * sizeof(std::uint32_t);
  return MeshBytes(sideCount) + kPictureBytes;
}

std::int64_t HeldSides(const PrismState& s) {
  const auto byVertices = static_cast<std::int64_t>(std::min(s.Vertices.capacity(), s.Projected.capacity()));
  const auto byFaces = static_cast<std::int64_t>(std::min(s.Faces.capacity(), s.Normals.capacity()));
  return std::max<std::int64_t>(0, std::min((byVertices - 2) / 2, byFaces / 3));
}

std::int32_t MaxSideCount(std::uint64_t headroomBytes, std::int64_t heldSides) {
  // A quarter stays for the window, the toolkit and the allocator's own books.
  const std::uint64_t budget = headroomBytes / 4 * 3;
  const std::uint64_t bytesPerSide = MeshBytes(2) - MeshBytes(1);
  const auto sidesIn = [&](std::uint64_t bytes) {
    const std::uint64_t fixed = FrameBytes(0);
    return bytes <= fixed ? std::int64_t{0}
                          : static_cast<std::int64_t>(std::min<std::uint64_t>((bytes - fixed) / bytesPerSide,
                                                                               kMaxIndexableSides));
  };
  const std::int64_t held = std::clamp<std::int64_t>(heldSides, 0, kMaxIndexableSides);
  // Growing: only the headroom counts, as if the old arrays stayed while the
  // new are filled (they are freed first; the rest is margin). Up to the held
  // size, the held bytes count as well.
  const std::int64_t growing = sidesIn(budget);
  const std::int64_t reusing = std::min(held, sidesIn(budget + std::min(MeshBytes(held), kNoLimit - budget)));
  return static_cast<std::int32_t>(std::max(growing, reusing));
}

std::int32_t SideLimitNow(const PrismState& state) {
  return MaxSideCount(ReadMemoryHeadroom().Smallest(), HeldSides(state));
}

}  // namespace tolmek
