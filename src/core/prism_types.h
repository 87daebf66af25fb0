#pragma once
// Value types of the prism model.

#include <algorithm>
#include <cstdint>

namespace tolmek {

// A mesh vertex in drawing units (pixels before scaling); z is the prism's axis.
struct Point3 {
  std::int32_t x = 0, y = 0, z = 0;
  friend bool operator==(const Point3&, const Point3&) = default;
};

// A face: four indices into the vertex list, always painted as a four-point
// polygon; a triangle repeats one index. 64-bit: the full mesh of 2^31 - 1
// sides has 2^32 vertices.
struct FaceQuad {
  std::int64_t a = 0, b = 0, c = 0, d = 0;
  friend bool operator==(const FaceQuad&, const FaceQuad&) = default;
};

// A face normal (not normalised) or the view direction.
struct Vector3 {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

// The smallest box holding some points: each coordinate's least and greatest.
struct PointBox {
  std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
  static PointBox Around(const Point3& p) { return {p.x, p.x, p.y, p.y, p.z, p.z}; }
  void Add(const Point3& p) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  friend bool operator==(const PointBox&, const PointBox&) = default;
};

// The smallest box holding some vectors: each component's least and greatest.
struct VectorBox {
  Vector3 lo, hi;
  static VectorBox Around(const Vector3& v) { return {v, v}; }
  void Add(const Vector3& v) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  friend bool operator==(const VectorBox&, const VectorBox&) = default;
};

// A projected point. After fitting, pixel coordinates of the drawing area with
// v growing upwards. 64-bit because projections of 32-bit coordinates reach
// beyond the 32-bit range (radius and height up to 2^31 - 1).
struct Point2 {
  std::int64_t u = 0, v = 0;
  friend bool operator==(const Point2&, const Point2&) = default;
};

}  // namespace tolmek
