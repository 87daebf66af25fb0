#pragma once
// Everything the main window and the geometry share, in groups by who writes
// them: the window and the rotation write the inputs (the typed parameters,
// the view angles and their tick counters); the geometry writes the mesh and
// the view from them. A frame made away from the window gets a copy of the
// inputs and fills a state of its own.

#include <cstdint>

#include "frame_allocator.h"
#include "prism_types.h"

namespace tolmek {

// What the mesh is made from: a frame that changes none of it (a rotation
// tick) finds the mesh of the frame before still right.
struct MeshInputs {
  std::int32_t SideCount = 4;    // number of sides, >= 4
  std::int32_t Radius = 0;       // circumradius of the base, >= 20
  std::int32_t PrismHeight = 0;  // >= 150
  std::int32_t CentreX = 0, CentreY = 0, CentreZ = 0;
  friend bool operator==(const MeshInputs&, const MeshInputs&) = default;
};

// The view angles in whole degrees and the rotations' tick counters.
struct ViewAngles {
  std::int32_t AzimuthDeg = 0;
  std::int32_t AzimuthTick = 0;
  std::int32_t ElevationDeg = 30;
  std::int32_t ElevationTick = 30;
  friend bool operator==(const ViewAngles&, const ViewAngles&) = default;
};

// What the user and the rotation set; the start values are the program's.
struct PrismInputs : MeshInputs, ViewAngles {
  std::int32_t AngleStep = 0;     // degrees per rotation tick, 1 ... 360
  std::int32_t TickInterval = 0;  // milliseconds between ticks, >= 10
  friend bool operator==(const PrismInputs&, const PrismInputs&) = default;
};

struct PrismState : PrismInputs {
  // The mesh, rewritten by every build.
  FrameArray<Point3> Vertices;
  FrameArray<FaceQuad> Faces;
  FrameArray<Vector3> Normals;

  // The view.
  double Azimuth = 0;    // radians
  double Elevation = 0;  // radians
  FrameArray<Point2> Projected;  // one per vertex, same index
  double DrawScale = 0;
  Vector3 ViewDir;        // towards the viewer
};

}  // namespace tolmek
