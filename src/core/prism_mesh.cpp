#include "prism_mesh.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "array_sizing.h"
#include "errors.h"
#include "prism_ring.h"

namespace tolmek {

std::int64_t MaxRingRuns(std::int32_t sideCount, std::int32_t radius) {
  return std::min<std::int64_t>(sideCount, 8 * std::llabs(radius) + 1);
}

void CheckMeshSize(const MeshInputs& mesh, std::int64_t runLimit) {
  if (mesh.SideCount < 3) throw std::invalid_argument("a prism needs at least three sides");
  if (MaxRingRuns(mesh.SideCount, mesh.Radius) > runLimit) throw OutOfMemoryError();
}

namespace {

// Room in all the arrays for a ring of up to mostRuns runs, the old blocks
// all freed first when any array needs a new one; RunStarts, Vertices and
// RunBoxes empty, for the ring to be appended.
void MakeRoomForMesh(PrismState& s, std::size_t mostRuns) {
  bool anew = false;
  ForEachMeshArray(s, mostRuns,
                   [&](const auto& array, std::size_t count) { anew = anew || NeedsNewBlock(array, count); });
  if (anew) ForEachMeshArray(s, mostRuns, [](auto& array, std::size_t) { Release(array); });
  ForEachMeshArray(s, mostRuns, [](auto& array, std::size_t count) { array.reserve(count); });
  s.RunStarts.clear();
  s.Vertices.clear();
  s.RunBoxes.clear();
}

// Run r's value into its box: each kRunsPerWord runs begin a new one.
template <typename Box, typename Value>
void AddToRunBox(FrameArray<Box>& boxes, std::size_t r, const Value& value) {
  if (r % kRunsPerWord == 0) {
    boxes.push_back(Box::Around(value));
  } else {
    boxes.back().Add(value);
  }
}

}  // namespace

void BuildPrism(PrismState& s, FrameControl* control) {
  CheckMeshSize(s);
  MakeRoomForMesh(s, static_cast<std::size_t>(MaxRingRuns(s.SideCount, s.Radius)));

  const std::int32_t half = s.PrismHeight / 2;  // truncates toward zero
  // 64-bit sums: the centre plus a coordinate or the half height may leave the
  // 32-bit range only for a non-zero centre, which we never set, but stay defined.
  const auto bottomZ = static_cast<std::int32_t>(std::int64_t{s.CentreZ} - half);
  const auto topZ = static_cast<std::int32_t>(std::int64_t{half} + s.CentreZ);

  // The start angle is 0 degrees, so the ring's angles are i * sigma.
  AppendRingRuns(s, bottomZ, s.RunStarts, s.Vertices, control);
  const std::size_t runs = s.RunStarts.size();
  for (std::size_t r = 0; r < runs; ++r) {
    if (control) control->Step(r, runs);
    const Point3 below = s.Vertices[r];
    s.Vertices.push_back({below.x, below.y, topZ});
    AddToRunBox(s.RunBoxes, r, below);
  }
  s.Vertices.push_back({s.CentreX, s.CentreY, bottomZ});
  s.Vertices.push_back({s.CentreX, s.CentreY, topZ});

  ComputeNormals(s, control);
}

namespace {

// 128-bit so that products of coordinate differences near 2^32 never overflow.
__extension__ using Wide = __int128;

// (p2 - p1) x (p3 - p2) in integer type T, converted to doubles.
template <typename T>
Vector3 Cross(const Point3& p1, const Point3& p2, const Point3& p3) {
  const T ex = T{p2.x} - p1.x, ey = T{p2.y} - p1.y, ez = T{p2.z} - p1.z;
  const T fx = T{p3.x} - p2.x, fy = T{p3.y} - p2.y, fz = T{p3.z} - p2.z;
  return {static_cast<double>(ey * fz - ez * fy), static_cast<double>(ez * fx - ex * fz),
          static_cast<double>(ex * fy - ey * fx)};
}

// Coordinates within +-2^30 give edges below 2^31 and products below 2^62:
// 64 bits are exact then, and much cheaper than the 128 bits that larger
// coordinates (differences up to 2^32, products up to 2^64) need.
bool Narrow(const Point3& p) {
  constexpr std::int64_t kNarrow = std::int64_t{1} << 30;
  return std::max({std::llabs(p.x), std::llabs(p.y), std::llabs(p.z)}) <= kNarrow;
}

}  // namespace

Vector3 FaceNormal(const Point3& p1, const Point3& p2, const Point3& p3) {
  if (p1 == p2) return {};  // e = 0: every product is 0 (the bottom cap, coinciding ring points)
  if (Narrow(p1) && Narrow(p2) && Narrow(p3)) return Cross<std::int64_t>(p1, p2, p3);
  return Cross<Wide>(p1, p2, p3);
}

// Flattened: FaceNormal and the cross products run inline, once per face.
[[gnu::flatten]] void ComputeNormals(PrismState& s, FrameControl* control) {
  const std::size_t runs = s.RunStarts.size();
  MakeRoomForFrame(s.Normals, kKeptNormalGroups * runs);
  MakeRoomForFrame(s.SideNormalBoxes, ChangeWords(runs));
  // A bottom-cap face (r, r, next, centre) repeats its first corner: its
  // normal is zero, as FaceNormal gives it, and is not kept.
  s.TopCapFacing = 0;  // until every top normal has been seen
  bool allUp = runs > 1, allDown = runs > 1;
  for (int group = static_cast<int>(FaceGroup::TopCap); group < kFaceGroups; ++group) {
    for (std::size_t r = 0; r < runs; ++r) {
      if (control) control->Step((group - 1) * runs + r, kKeptNormalGroups * runs);
      const FaceQuad face =
          RingFace(static_cast<FaceGroup>(group), static_cast<std::int64_t>(r), static_cast<std::int64_t>(runs));
      const Vector3 normal = FaceNormal(s.Vertices[face.a], s.Vertices[face.b], s.Vertices[face.c]);
      s.Normals.push_back(normal);
      if (group == static_cast<int>(FaceGroup::TopCap) && r + 1 < runs) {
        const bool upright = normal.x == 0 && normal.y == 0;
        allUp = allUp && upright && normal.z > 0;
        allDown = allDown && upright && normal.z < 0;
      }
      if (group == static_cast<int>(FaceGroup::Side)) AddToRunBox(s.SideNormalBoxes, r, normal);
    }
  }
  s.TopCapFacing = allUp ? 1 : allDown ? -1 : 0;
}

}  // namespace tolmek
