// The whole recalculation for any 32-bit radius, height and view angles, any
// fill colour and pen width, and up to 512 sides: the mesh, the view and
// every polygon handed to the canvas are checked, but nothing is painted (the
// rasterizer has a target of its own, fuzz_raster), so inputs run quickly.
//
// An input is a record of little-endian fields; missing bytes read as zero:
//   0 radius (int32)     4 height (int32)     8 azimuth (int32, degrees)
//  12 elevation (int32, degrees)             16 fill colour (uint32, low 24 bits: red, green, blue)
//  20 pen width (1 + byte % 6)               21 side count (4 + uint16 % 509)

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "draw_prism.h"
#include "fuzz_expect.h"
#include "prism_ring.h"
#include "raster_math.h"
#include "record_reader.h"
#include "view_pipeline.h"

namespace {

using tolmek::CanvasPoint;
using tolmek::Colour;
using tolmek::fuzz::Expect;
using tolmek::fuzz::RecordReader;

// Vertices are 32-bit, so a rotated coordinate stays below |x| + |y| + |z| <
// 3 * 2^31, and fitting only ever shrinks the drawing before centring it.
constexpr std::int64_t kProjectedLimit = std::int64_t{1} << 34;

// Takes the polygons instead of painting them, checking each is one the
// rasterizer takes as it is, without clamping its corners, and that it comes
// in the style asked for.
class CheckingSink final : public tolmek::PaintSink {
 public:
  explicit CheckingSink(const tolmek::FaceStyle& style) : style_(style) {}

  int Width() const override { return tolmek::kAreaWidth; }
  int Height() const override { return tolmek::kAreaHeight; }
  void FillRect(std::int64_t, std::int64_t, std::int64_t, std::int64_t, Colour colour) override {
    Expect(colour == tolmek::kWhite, "the drawing starts from white");
  }
  void Polygon(std::span<const CanvasPoint> corners, Colour fillColour, Colour penColour,
               int penWidth) override {
    constexpr std::int64_t kLimit = tolmek::raster::kCoordinateLimit;
    Expect(corners.size() == 4, "faces are four-point polygons");
    for (const CanvasPoint& p : corners) {
      Expect(std::llabs(p.x) <= kLimit && std::llabs(p.y) <= kLimit,
             "polygon corners within the rasterizer's range");
    }
    const Colour pen = style_.fill == tolmek::kBlack ? tolmek::kWhite : tolmek::kBlack;
    Expect(fillColour == style_.fill && penColour == pen && penWidth == style_.penWidth,
           "faces painted in the chosen style");
  }
 private:
  tolmek::FaceStyle style_;
};

// Every face indexes the vertices, and there is one normal and one projected
// point for each.
void CheckMesh(const tolmek::PrismState& state) {
  const auto n = static_cast<std::size_t>(state.SideCount);
  Expect(state.Vertices.size() == 2 * n + 2 && state.Faces.size() == 3 * n && state.Normals.size() == 3 * n &&
             state.Projected.size() == state.Vertices.size(),
         "array sizes follow the side count");
  const auto valid = [&](std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < state.Vertices.size();
  };
  for (const tolmek::FaceQuad& f : state.Faces) {
    Expect(valid(f.a) && valid(f.b) && valid(f.c) && valid(f.d), "face indices address vertices");
  }
}

void CheckView(const tolmek::PrismState& state) {
  Expect(std::isfinite(state.DrawScale) && state.DrawScale > 0 && state.DrawScale <= 1,
         "DrawScale in (0, 1]");
  for (const tolmek::Point2& p : state.Projected) {
    Expect(std::llabs(p.u) <= kProjectedLimit && std::llabs(p.v) <= kProjectedLimit,
           "projected points in range");
  }
}

// The ring as built (the fast path, centre 0) against the extended path for
// every vertex.
void CheckRing(const tolmek::PrismState& state) {
  const double sigma = tolmek::SectorAngle(state.SideCount);
  for (std::int32_t i = 0; i < state.SideCount; ++i) {
    const tolmek::RingOffset expected = tolmek::ExtendedRingOffset(i, sigma, state.Radius);
    const tolmek::Point3& built = state.Vertices[static_cast<std::size_t>(i)];
    Expect(built.x == static_cast<std::int32_t>(expected.x) && built.y == static_cast<std::int32_t>(expected.y),
           "the fast ring equals the extended ring");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordReader record(data, size);
  tolmek::PrismState state;
  state.Radius = record.NextInt32();
  state.PrismHeight = record.NextInt32();
  state.AzimuthDeg = record.NextInt32();
  state.ElevationDeg = record.NextInt32();
  tolmek::FaceStyle style;
  style.fill = static_cast<tolmek::Colour>(record.Next(4) & 0xFFFFFFu);
  style.penWidth = 1 + static_cast<int>(record.Next(1) % 6);
  state.SideCount = 4 + static_cast<std::int32_t>(record.Next(2) % 509);

  CheckingSink sink(style);
  tolmek::Recalculate(state, sink, style);

  CheckRing(state);
  CheckMesh(state);
  CheckView(state);
  return 0;
}
