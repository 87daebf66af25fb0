#pragma once
// Everything the main window and the geometry share, in groups by who writes
// them: the window and the rotation write the inputs (the typed parameters,
// the view angles and their tick counters); the geometry writes the mesh and
// the view from them. A frame made away from the window gets a copy of the
// inputs and fills a state of its own.

#include <cstddef>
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

// Runs to a 64-bit word of change bits, and to a box of points or normals.
inline constexpr std::size_t kRunsPerWord = 64;

// Words of a bit per run for a ring of m runs; boxes of runs as many.
inline std::size_t ChangeWords(std::size_t runs) { return (runs + kRunsPerWord - 1) / kRunsPerWord; }

struct PrismState : PrismInputs {
  // The mesh, rewritten by every build. Its ring of n points is held as m
  // runs of equal consecutive points, each point once: on a small radius
  // there are far fewer distinct points than sides. The arrays are the mesh
  // of a prism on those m points, from which the full mesh of 2n + 2
  // vertices and 3n faces follows (full_mesh.h).
  FrameArray<std::int32_t> RunStarts;  // m: the ring index each run begins at, from 0 up
  // 2m + 2: the runs' bottom points, their top points (m + r above r), the
  // bottom centre and the top centre.
  FrameArray<Point3> Vertices;
  // 2m: the normal of the face from run r to the next run, for the top cap
  // (r) and the sides (m + r). The bottom cap's are all zero (its faces
  // repeat their first corner) and are not kept (RunNormal).
  FrameArray<Vector3> Normals;
  // Set with Normals: +1 when the top cap's normals from every run to the
  // next but the last (whose face closes the ring, and may join equal
  // points) are (0, 0, z) with z > 0, -1 when all are with z < 0, else 0.
  // Those top faces' visibility then follows from ViewDir.z alone.
  int TopCapFacing = 0;
  // Set with Normals, ChangeWords(m): the box around the side normals of
  // runs 64k ... 64k + 63 (fewer in the last). The face loop passes over a
  // box whose normals all face away at once.
  FrameArray<VectorBox> SideNormalBoxes;
  // ChangeWords(m): the box around the bottom points of runs 64k ...
  // 64k + 63 (fewer in the last). A view bounds a box's projections with a
  // few corners, and finds most boxes landing on one pixel.
  FrameArray<PointBox> RunBoxes;

  // The view, made at PixelRatio device pixels to an area pixel
  // (pixel_ratio.h): set with the inputs, 1 unless a screen asks for more.
  double PixelRatio = 1;
  double Azimuth = 0;    // radians
  double Elevation = 0;  // radians
  FrameArray<Point2> Projected;  // one per entry of Vertices, same index
  // Written with Projected: bit r % 64 of word r / 64 is set when run r's
  // fitted point differs from run r - 1's (always for run 0); the bottom
  // points' ChangeWords(m) words, then the top points'. The face loop finds
  // blocks of equal pixels with them, 64 runs to a word.
  FrameArray<std::uint64_t> PixelChanges;
  double DrawScale = 0;
  Vector3 ViewDir;        // towards the viewer
};

}  // namespace tolmek
