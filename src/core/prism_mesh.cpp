#include "prism_mesh.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "array_sizing.h"
#include "errors.h"
#include "prism_ring.h"

namespace tolmek {

void CheckSideCount(std::int32_t sideCount, std::int32_t limit) {
  if (sideCount < 3) throw std::invalid_argument("a prism needs at least three sides");
  if (sideCount > limit || sideCount > kMaxIndexableSides) throw OutOfMemoryError();
}

void BuildPrism(PrismState& s, FrameControl* control) {
  CheckSideCount(s.SideCount);
  const std::int32_t n = s.SideCount;
  const std::size_t vertexCount = 2 * static_cast<std::size_t>(n) + 2;
  SizeForFrame(s.Vertices, vertexCount);

  // The start angle is 0 degrees, so the ring's angles are i * sigma.
  const double sigma = SectorAngle(n);

  const std::int32_t half = s.PrismHeight / 2;  // truncates toward zero
  // 64-bit sums: the centre plus a coordinate or the half height may leave the
  // 32-bit range only for a non-zero centre, which we never set, but stay defined.
  const auto bottomZ = static_cast<std::int32_t>(std::int64_t{s.CentreZ} - half);
  const auto topZ = static_cast<std::int32_t>(std::int64_t{half} + s.CentreZ);

  const std::span<Point3> bottom(s.Vertices.data(), static_cast<std::size_t>(n));
  FillRing(bottom, sigma, s.Radius, s.CentreX, s.CentreY, bottomZ, control);
  std::transform(bottom.begin(), bottom.end(), s.Vertices.begin() + n,
                 [topZ](const Point3& p) { return Point3{p.x, p.y, topZ}; });
  s.Vertices[2 * n + 1] = {s.CentreX, s.CentreY, topZ};
  s.Vertices[2 * n] = {s.CentreX, s.CentreY, bottomZ};

  SizeForFrame(s.Faces, 3 * static_cast<std::size_t>(n));
  SizeForFrame(s.Normals, s.Faces.size());
  const std::int32_t bottomCentre = 2 * n;
  const std::int32_t topCentre = 2 * n + 1;
  for (std::int32_t k = 0; k < n - 1; ++k) s.Faces[k] = {k, k, k + 1, bottomCentre};
  s.Faces[n - 1] = {n - 1, n - 1, 0, bottomCentre};
  for (std::int32_t k = n; k < 2 * n - 1; ++k) s.Faces[k] = {topCentre, k + 1, k, k};
  s.Faces[2 * n - 1] = {topCentre, n, 2 * n - 1, 2 * n - 1};
  for (std::int32_t k = 2 * n; k < 3 * n - 1; ++k) s.Faces[k] = {k - n, k - n + 1, k - 2 * n + 1, k - 2 * n};
  s.Faces[3 * n - 1] = {2 * n - 1, n, 0, n - 1};

  ComputeNormals(s, control);
}

namespace {

// 128-bit so that products of coordinate differences near 2^32 never overflow.
__extension__ using Wide = __int128;

// (b - a) x (c - b) for every face, in integer type T, converted to doubles.
template <typename T>
void CrossProducts(PrismState& s, FrameControl* control) {
  for (std::size_t i = 0; i < s.Normals.size(); ++i) {
    if (control) control->Step(i, s.Normals.size());
    const FaceQuad& face = s.Faces[i];
    const Point3& p1 = s.Vertices[face.a];
    const Point3& p2 = s.Vertices[face.b];
    const Point3& p3 = s.Vertices[face.c];
    if (p1 == p2) {  // e = 0: every product is 0 (the bottom cap, coinciding ring vertices)
      s.Normals[i] = {};
      continue;
    }
    const T ex = T{p2.x} - p1.x, ey = T{p2.y} - p1.y, ez = T{p2.z} - p1.z;
    const T fx = T{p3.x} - p2.x, fy = T{p3.y} - p2.y, fz = T{p3.z} - p2.z;
    s.Normals[i] = {static_cast<double>(ey * fz - ez * fy), static_cast<double>(ez * fx - ex * fz),
                    static_cast<double>(ex * fy - ey * fx)};
  }
}

}  // namespace

void ComputeNormals(PrismState& s, FrameControl* control) {
  // Coordinates within +-2^30 give edges below 2^31 and products below 2^62:
  // 64 bits are exact then, and much cheaper than the 128 bits that larger
  // coordinates (differences up to 2^32, products up to 2^64) need.
  constexpr std::int64_t kNarrow = std::int64_t{1} << 30;
  const bool narrow = std::all_of(s.Vertices.begin(), s.Vertices.end(), [](const Point3& p) {
    return std::max({std::llabs(p.x), std::llabs(p.y), std::llabs(p.z)}) <= kNarrow;
  });
  if (narrow) {
    CrossProducts<std::int64_t>(s, control);
  } else {
    CrossProducts<Wide>(s, control);
  }
}

}  // namespace tolmek
