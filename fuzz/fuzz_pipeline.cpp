// The whole recalculation, painting included, for any 32-bit radius, height
// and view angles, any fill colour and pen width, and up to 2000 sides.
//
// An input is a record of little-endian fields; missing bytes read as zero:
//   0 radius (int32)     4 height (int32)     8 azimuth (int32, degrees)
//  12 elevation (int32, degrees)             16 fill colour (uint32, low 24 bits: red, green, blue)
//  20 pen width (1 + byte % 6)               21 side count (4 + uint16 % 1997)

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "draw_prism.h"
#include "forwarding_canvas.h"
#include "prism_ring.h"
#include "fuzz_expect.h"
#include "raster_canvas.h"
#include "raster_math.h"
#include "view_pipeline.h"

namespace {

using tolmek::CanvasPoint;
using tolmek::Colour;
using tolmek::fuzz::Expect;

// Vertices are 32-bit, so a rotated coordinate stays below |x| + |y| + |z| <
// 3 * 2^31, and fitting only ever shrinks the drawing before centring it.
constexpr std::int64_t kProjectedLimit = std::int64_t{1} << 34;

// Takes the record's fields in order.
class RecordReader {
 public:
  RecordReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint32_t Next(std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i, ++at_) {
      if (at_ < size_) value |= std::uint32_t{data_[at_]} << (8 * i);
    }
    return value;
  }
  std::int32_t NextInt32() { return static_cast<std::int32_t>(Next(4)); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Paints through to a raster, first checking each polygon is one the
// rasterizer takes as it is, without clamping its corners.
class CheckingCanvas final : public tolmek::ForwardingCanvas {
 public:
  using ForwardingCanvas::ForwardingCanvas;

  void Polygon(std::span<const CanvasPoint> corners, Colour fillColour, Colour penColour,
               int penWidth) override {
    constexpr std::int64_t kLimit = tolmek::raster::kCoordinateLimit;
    for (const CanvasPoint& p : corners) {
      Expect(std::llabs(p.x) <= kLimit && std::llabs(p.y) <= kLimit,
             "polygon corners within the rasterizer's range");
    }
    ForwardingCanvas::Polygon(corners, fillColour, penColour, penWidth);
  }
};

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

// Only the background, the fill and the outline colour may appear.
void CheckPixels(const tolmek::Canvas& canvas, const tolmek::FaceStyle& style) {
  const Colour pen = style.fill == tolmek::kBlack ? tolmek::kWhite : tolmek::kBlack;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Colour c = canvas.Pixel(x, y);
      Expect(c == tolmek::kWhite || c == style.fill || c == pen, "only white, fill and outline are painted");
    }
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
  style.fill = record.Next(4) & 0xFFFFFFu;
  style.penWidth = 1 + static_cast<int>(record.Next(1) % 6);
  state.SideCount = 4 + static_cast<std::int32_t>(record.Next(2) % 1997);

  tolmek::RasterCanvas raster(tolmek::kAreaWidth, tolmek::kAreaHeight);
  CheckingCanvas canvas(raster);
  tolmek::Recalculate(state, canvas, style);

  CheckRing(state);
  CheckView(state);
  CheckPixels(raster, style);
  return 0;
}
