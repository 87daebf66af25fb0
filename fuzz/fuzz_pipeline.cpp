// The whole recalculation for any 32-bit radius, height and view angles, any
// fill colour and pen width, and up to 512 sides: the mesh, the view and
// every polygon handed to the canvas are checked against the plain path,
// face by face, but nothing is painted (the rasterizer has a target of its
// own, fuzz_raster), so inputs run quickly.
//
// An input is a record of little-endian fields; missing bytes read as zero:
//   0 radius (int32)     4 height (int32)     8 azimuth (int32, degrees)
//  12 elevation (int32, degrees)             16 fill colour (uint32, low 24 bits: red, green, blue)
//  20 pen width (1 + byte % 6)               21 side count (4 + uint16 % 509)

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "draw_prism.h"
#include "expanded_mesh.h"
#include "fuzz_expect.h"
#include "plain_pipeline.h"
#include "raster_math.h"
#include "record_reader.h"

namespace {

using tolmek::fuzz::Expect;

// Vertices are 32-bit, so a rotated coordinate stays below |x| + |y| + |z| <
// 3 * 2^31, and fitting only ever shrinks the drawing before centring it.
constexpr std::int64_t kProjectedLimit = std::int64_t{1} << 34;

// The runs: starting at ring index 0, rising, each point differing from the
// one before; 2m + 2 points, 2m normals and a projection of each point.
void CheckRuns(const tolmek::PrismState& state) {
  const std::size_t runs = state.RunStarts.size();
  Expect(runs >= 1 && static_cast<std::int64_t>(runs) <= tolmek::MaxRingRuns(state.SideCount, state.Radius),
         "between one run and the most the radius allows");
  Expect(state.Vertices.size() == 2 * runs + 2 && state.Normals.size() == 2 * runs &&
             state.Projected.size() == state.Vertices.size(),
         "array sizes follow the runs");
  Expect(state.RunStarts[0] == 0 && state.RunStarts.back() < state.SideCount, "runs cover the ring");
  for (std::size_t r = 1; r < runs; ++r) {
    Expect(state.RunStarts[r] > state.RunStarts[r - 1] && !(state.Vertices[r] == state.Vertices[r - 1]),
           "each run a new point");
  }
}

// What the canvas gets: four-point polygons it takes as they are, without
// clamping their corners, in the style asked for, after a white clear.
void CheckPainting(const RecordingSink& sink, const tolmek::FaceStyle& style) {
  Expect(sink.clears.size() == 1 && sink.clears[0].colour == tolmek::kWhite, "the drawing starts from white");
  const tolmek::Colour pen = style.fill == tolmek::kBlack ? tolmek::kWhite : tolmek::kBlack;
  for (const PaintedPolygon& polygon : sink.polygons) {
    Expect(polygon.corners.size() == 4, "faces are four-point polygons");
    for (const tolmek::CanvasPoint& p : polygon.corners) {
      constexpr std::int64_t kLimit = tolmek::raster::kCoordinateLimit;
      Expect(std::llabs(p.x) <= kLimit && std::llabs(p.y) <= kLimit, "polygon corners within the rasterizer's range");
    }
    Expect(polygon.fill == style.fill && polygon.pen == pen && polygon.penWidth == style.penWidth,
           "faces painted in the chosen style");
  }
}

// The run path against the plain one: the same full mesh, view and
// polygons (the plain path's repeats aside, which change no pixel).
void CheckAgainstPlainPath(const tolmek::PrismState& state, const RecordingSink& sink,
                           const tolmek::FaceStyle& style) {
  tolmek::plain::Prism prism = tolmek::plain::Build(state);
  tolmek::plain::Project(prism, state);
  const tolmek::ExpandedMesh full = tolmek::Expand(state);
  const tolmek::FrameArray<tolmek::Point3>& vertices = prism.view.Vertices;
  const tolmek::FrameArray<tolmek::Point2>& projected = prism.view.Projected;
  Expect(full.vertices == std::vector<tolmek::Point3>(vertices.begin(), vertices.end()), "the plain path's vertices");
  Expect(full.faces == prism.faces, "the plain path's faces");
  Expect(full.normals == prism.normals, "the plain path's normals");
  Expect(tolmek::ExpandProjected(state) == std::vector<tolmek::Point2>(projected.begin(), projected.end()),
         "the plain path's projection");
  Expect(state.DrawScale == prism.view.DrawScale && state.ViewDir == prism.view.ViewDir,
         "the plain path's scale and view direction");
  for (const tolmek::Point2& p : projected) {
    Expect(std::llabs(p.u) <= kProjectedLimit && std::llabs(p.v) <= kProjectedLimit, "projected points in range");
  }
  Expect(std::isfinite(state.DrawScale) && state.DrawScale > 0 && state.DrawScale <= 1, "DrawScale in (0, 1]");
  RecordingSink plainSink;
  tolmek::plain::Paint(prism, plainSink, style);
  Expect(sink.polygons == tolmek::plain::WithoutRepeats(plainSink.polygons), "the plain path's polygons");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tolmek::fuzz::RecordReader record(data, size);
  tolmek::PrismState state;
  state.Radius = record.NextInt32();
  state.PrismHeight = record.NextInt32();
  state.AzimuthDeg = record.NextInt32();
  state.ElevationDeg = record.NextInt32();
  tolmek::FaceStyle style;
  style.fill = static_cast<tolmek::Colour>(record.Next(4) & 0xFFFFFFu);
  style.penWidth = 1 + static_cast<int>(record.Next(1) % 6);
  state.SideCount = 4 + static_cast<std::int32_t>(record.Next(2) % 509);

  RecordingSink sink;
  tolmek::Recalculate(state, sink, style);

  CheckRuns(state);
  CheckPainting(sink, style);
  CheckAgainstPlainPath(state, sink, style);
  return 0;
}
