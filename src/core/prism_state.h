#pragma once
// Everything the main window and the geometry share. The window owns one
// instance; tests, the headless renderer and the benchmarks make their own.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "frame_allocator.h"
#include "prism_types.h"

namespace tolmek {

// What the mesh is made from: a frame that changes none of it (a rotation
// tick) finds the mesh of the frame before still right.
struct MeshInputs {
  std::int32_t SideCount = 0, Radius = 0, PrismHeight = 0;
  std::int32_t CentreX = 0, CentreY = 0, CentreZ = 0;
  friend bool operator==(const MeshInputs&, const MeshInputs&) = default;
};

struct PrismState {
  // Parameters typed by the user (after correction).
  std::int32_t AngleStep = 0;     // degrees per animation tick, 1 ... 360
  std::int32_t TickInterval = 0;  // milliseconds between ticks, >= 10
  std::int32_t Radius = 0;        // circumradius of the base, >= 20
  std::int32_t SideCount = 4;     // number of sides, >= 4
  std::int32_t PrismHeight = 0;   // >= 150
  std::int32_t CentreX = 0, CentreY = 0, CentreZ = 0;

  // The largest side count a build may take on; set from the memory the
  // process may still use, once per press rather than on every frame.
  std::int32_t SideLimit = kMaxIndexableSides;

  // View angles in whole degrees and the animation's tick counters.
  std::int32_t AzimuthDeg = 0;
  std::int32_t AzimuthTick = 0;
  std::int32_t ElevationDeg = 30;
  std::int32_t ElevationTick = 30;

  // The mesh, built from scratch whenever its inputs change.
  FrameArray<Point3> Vertices;
  FrameArray<FaceQuad> Faces;
  FrameArray<Vector3> Normals;
  // The inputs the mesh was completed for; empty while it is half made.
  std::optional<MeshInputs> MeshBuiltFor;

  // The view.
  double Azimuth = 0;    // radians
  double Elevation = 0;  // radians
  FrameArray<Point2> Projected;  // one per vertex, same index
  double DrawScale = 0;
  Vector3 ViewDir;        // towards the viewer
};

// Moves the mesh and projection arrays, with what the mesh was made from,
// from one state to another: how a frame made elsewhere hands them back.
inline void TakeArrays(PrismState& to, PrismState& from) {
  to.Vertices = std::move(from.Vertices);
  to.Faces = std::move(from.Faces);
  to.Normals = std::move(from.Normals);
  to.Projected = std::move(from.Projected);
  to.MeshBuiltFor = std::exchange(from.MeshBuiltFor, std::nullopt);
}

}  // namespace tolmek
