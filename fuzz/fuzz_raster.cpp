// Our rasterizer on its own: a few polygons of any corners, colours and pen
// widths painted on a small surface. Only the background, the fill and the
// outline colours may come out, and nothing may overflow or read astray. The
// polygons the canvas leaves out as adding nothing must indeed add nothing (a
// second canvas paints each in full), and clearing must leave no trace.
//
// An input is a 4-byte header followed by polygon records; missing bytes read
// as zero:
//   header: 0 surface width (1 + byte % 48)   1 height (1 + byte % 48)
//           2 corner scale (byte % 4: 0 small, 1 around 2^20, 2 around 2^40, 3 any int64)
//           3 polygon count (1 + byte % 8)
//   polygon: fill colour (3 bytes), pen colour (3 bytes), pen width (byte, used
//            as it is: the canvas takes values outside 1 ... 6 as the nearest),
//            corner count (1 + byte % 8), then corners of two int64 each (8 bytes,
//            scaled down by the header's scale)

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_expect.h"
#include "record_reader.h"
#include "raster_canvas.h"

namespace {

using tolmek::CanvasPoint;
using tolmek::Colour;
using tolmek::fuzz::Expect;
using tolmek::fuzz::RecordReader;

// A corner coordinate at one of four scales: within a few surfaces of the
// origin, near 2^20, near 2^40, or anything (the canvas clamps beyond 2^48).
std::int64_t Coordinate(std::uint64_t bits, int scale) {
  const auto any = static_cast<std::int64_t>(bits);
  switch (scale) {
    case 0: return static_cast<std::int8_t>(bits);
    case 1: return any >> 43;
    case 2: return any >> 23;
    default: return any;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordReader in(data, size);
  const int width = 1 + static_cast<int>(in.Next(1) % 48);
  const int height = 1 + static_cast<int>(in.Next(1) % 48);
  const int scale = static_cast<int>(in.Next(1) % 4);
  const int polygons = 1 + static_cast<int>(in.Next(1) % 8);

  tolmek::RasterCanvas canvas(width, height);
  tolmek::RasterCanvas full(width, height);
  std::vector<Colour> allowed{tolmek::kWhite};
  for (int k = 0; k < polygons; ++k) {
    const auto fill = static_cast<Colour>(in.Next(3));
    const auto pen = static_cast<Colour>(in.Next(3));
    const int penWidth = static_cast<std::int8_t>(in.Next(1));
    const std::size_t count = 1 + in.Next(1) % 8;
    std::array<CanvasPoint, 8> corners{};
    for (std::size_t i = 0; i < count; ++i) {
      corners[i].x = Coordinate(in.Next(8), scale);
      corners[i].y = Coordinate(in.Next(8), scale);
    }
    canvas.Polygon(std::span(corners.data(), count), fill, pen, penWidth);
    full.FillRect(0, 0, 0, 0, tolmek::kWhite);  // paints nothing, but forgets the last polygon
    full.Polygon(std::span(corners.data(), count), fill, pen, penWidth);
    allowed.push_back(fill);
    allowed.push_back(pen);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Colour c = canvas.Pixel(x, y);
      bool known = false;
      for (Colour a : allowed) known = known || c == a;
      Expect(known, "only the background, fills and outlines are painted");
      Expect(c == full.Pixel(x, y), "a polygon left out changes no pixel");
    }
  }
  canvas.FillRect(0, 0, width, height, tolmek::kWhite);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Expect(canvas.Pixel(x, y) == tolmek::kWhite, "clearing leaves no trace");
  }
  return 0;
}
