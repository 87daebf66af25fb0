#pragma once
// The even-odd interior of a closed polygon, one scanline at a time.

#include <cstdint>
#include <span>
#include <vector>

#include "canvas.h"
#include "raster_surface.h"

namespace tolmek::raster {

// An edge crossing rows [top, bottom): x is the first column at or right of
// the crossing on the current row, stepped exactly from one row to the next.
struct FillEdge {
  std::int64_t top, bottom;
  std::int64_t x;
  std::int64_t excess;  // (x - x0) * dy - dx * (row - y0), within [0, dy)
  std::int64_t dy;
  std::int64_t stepX, stepExcess;  // dx = stepX * dy + stepExcess, 0 <= stepExcess < dy
};

class ScanlineFiller {
 public:
  // Paints every pixel whose sample, nudged right by an infinitesimal and
  // down by a far smaller one, lies inside an odd number of times. Rows off
  // the surface are never visited. Corners must lie within kCoordinateLimit,
  // or a few pixels beyond (a wide pen's bands): the arithmetic has room to spare.
  void Fill(const Surface& surface, std::span<const CanvasPoint> corners, std::uint32_t word);

 private:
  // Paints row y from those of the edges that cross it, and steps them to the next row.
  void PaintRow(const Surface& surface, std::int64_t y, std::span<FillEdge> edges);
  // Paints rows y ... end - 1, which e and f alone cross, stepping them.
  void PaintPair(const Surface& surface, std::int64_t y, std::int64_t end, FillEdge& e, FillEdge& f);

  // Kept between calls so that painting millions of polygons allocates nothing.
  std::vector<FillEdge> edges_;
  std::vector<FillEdge> active_;
  std::vector<std::int64_t> crossings_;
  std::vector<std::uint32_t> pattern_;  // a surface row of the word being filled
};

}  // namespace tolmek::raster
