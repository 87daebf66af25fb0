#include "raster_wide_pen.h"

#include <algorithm>
#include <array>

namespace tolmek::raster {

namespace {

// The round stamp put on every corner: w rows and w columns, the corner's
// pixel at row and column w / 2 (for even widths the stamp reaches one pixel
// further up and left than down and right). It holds the pixels whose centre
// lies within w / 2 - 1/4 of the stamp's centre: in whole numbers,
// (2 column - w + 1)^2 + (2 row - w + 1)^2 <= w (w - 1). That gives the
// original platform's stamps of widths 2 to 6 (a full 2 x 2 block, the 3 x 3
// cross, the squares of 4 and 5 without their corners, and the 6 x 6 disc
// "..##.." ".####." "######") and discs for the wider pens of dense screens.
// Each stamp's rows as column offsets from the corner.
using StampRows = std::array<Range, kMaxWidePen>;
constexpr std::array<StampRows, kMaxWidePen + 1> kStampRows = [] {
  std::array<StampRows, kMaxWidePen + 1> table{};
  for (int w = kMinWidePen; w <= kMaxWidePen; ++w) {
    for (int row = 0; row < w; ++row) {
      // Built in a local: GCC 12 leaves cells of the value-initialised
      // nested array zero-filled instead of giving them Range's "none".
      Range columns;
      for (int column = 0; column < w; ++column) {
        const int across = 2 * column - w + 1, down = 2 * row - w + 1;
        if (across * across + down * down > w * (w - 1)) continue;
        columns = Hull(columns, Range{column - w / 2, column - w / 2});
      }
      table[w][row] = columns;
    }
  }
  return table;
}();

void PaintStamp(const Surface& surface, CanvasPoint centre, int penWidth, std::uint32_t word) {
  const std::int64_t top = centre.y - penWidth / 2;
  const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
  const std::int64_t endRow = std::min<std::int64_t>(top + penWidth, surface.height);
  for (std::int64_t y = firstRow; y < endRow; ++y) {
    const Range offsets = kStampRows[penWidth][y - top];
    surface.Span(y, Range{centre.x + offsets.lo, centre.x + offsets.hi}, word);
  }
}

// Rows top ... bottom, columns left ... right, inclusive.
void PaintBlock(const Surface& surface, std::int64_t left, std::int64_t top, std::int64_t right,
                std::int64_t bottom, std::uint32_t word) {
  const std::int64_t endRow = std::min(bottom + 1, surface.height);
  for (std::int64_t y = std::max<std::int64_t>(top, 0); y < endRow; ++y) surface.Span(y, Range{left, right}, word);
}

// floor(penWidth |m| / sqrt(lengthSquared)) for m^2 <= lengthSquared: the
// band's extent across one axis, doubled, rounded down. At most penWidth.
std::int64_t DoubledHalfExtent(Wide m, Wide lengthSquared, int penWidth) {
  const Wide target = Wide{penWidth} * penWidth * m * m;
  std::int64_t q = 0;
  while (q < penWidth && Wide{q + 1} * (q + 1) * lengthSquared <= target) ++q;
  return q;
}

// The band along edge a-b (a != b). An axis-aligned edge gives a block
// penWidth thick that covers the edge's own pixels but not its larger end,
// the extra row or column of an even width lying above or left of the edge.
// A slanted edge gives the parallelogram through the ends offset across the
// edge: the band's half extents are hx = w |dy| / 2 |d| across x and
// hy = w |dx| / 2 |d| across y; towards the right it reaches
// (floor(hx) + 1, floor(hy) + 1), towards the left (round(hx), round(hy)),
// halves rounded up. It is filled like any polygon; the result does not
// depend on the direction of the edge.
void PaintBand(const Surface& surface, CanvasPoint a, CanvasPoint b, int penWidth, std::uint32_t word,
               ScanlineFiller& filler) {
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
  const std::int64_t before = penWidth / 2, after = penWidth - 1 - before;
  if (dy == 0) {
    PaintBlock(surface, std::min(a.x, b.x), a.y - before, std::max(a.x, b.x) - 1, a.y + after, word);
    return;
  }
  if (dx == 0) {
    PaintBlock(surface, a.x - before, std::min(a.y, b.y), a.x + after, std::max(a.y, b.y) - 1, word);
    return;
  }
  const Wide lengthSquared = Wide{dx} * dx + Wide{dy} * dy;
  const std::int64_t qx = DoubledHalfExtent(dy, lengthSquared, penWidth);
  const std::int64_t qy = DoubledHalfExtent(dx, lengthSquared, penWidth);
  // Down-right edges have their right side above, up-right ones below.
  const std::int64_t rightY = (dx < 0) == (dy < 0) ? -1 : 1;
  const CanvasPoint right{qx / 2 + 1, rightY * (qy / 2 + 1)};
  const CanvasPoint left{-((qx + 1) / 2), -rightY * ((qy + 1) / 2)};
  const std::array<CanvasPoint, 4> band = {CanvasPoint{a.x + left.x, a.y + left.y},
                                           CanvasPoint{a.x + right.x, a.y + right.y},
                                           CanvasPoint{b.x + right.x, b.y + right.y},
                                           CanvasPoint{b.x + left.x, b.y + left.y}};
  filler.Fill(surface, band, word);
}

}  // namespace

void PaintWideOutline(const Surface& surface, std::span<const CanvasPoint> corners, int penWidth,
                      std::uint32_t word, ScanlineFiller& filler) {
  for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
    if (corners[previous] != corners[i]) PaintBand(surface, corners[previous], corners[i], penWidth, word, filler);
    PaintStamp(surface, corners[i], penWidth, word);
  }
}

}  // namespace tolmek::raster
