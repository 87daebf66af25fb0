#pragma once
// The full mesh that a model's runs stand for, one element per index of the
// 2n + 2 vertices and 3n faces, for tests to compare with meshes worked by
// hand or built the plain way.

#include <cstdint>
#include <vector>

#include "full_mesh.h"
#include "prism_state.h"

namespace tolmek {

struct ExpandedMesh {
  std::vector<Point3> vertices;
  std::vector<FaceQuad> faces;
  std::vector<Vector3> normals;
};

inline ExpandedMesh Expand(const PrismState& s) {
  ExpandedMesh e;
  ForEachFullVertex(s, [&](std::int64_t, std::size_t entry) { e.vertices.push_back(s.Vertices[entry]); });
  ForEachFullFace(s, [&](std::int64_t, const FaceQuad& face, const Vector3& normal) {
    e.faces.push_back(face);
    e.normals.push_back(normal);
  });
  return e;
}

// The projection of every vertex of the full mesh, read from the runs'.
inline std::vector<Point2> ExpandProjected(const PrismState& s) {
  std::vector<Point2> projected;
  ForEachFullVertex(s, [&](std::int64_t, std::size_t entry) { projected.push_back(s.Projected[entry]); });
  return projected;
}

}  // namespace tolmek
