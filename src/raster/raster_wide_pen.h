#pragma once
// Wide pen outlines: a band along each edge and a round stamp on each corner.

#include <cstdint>
#include <span>

#include "canvas.h"
#include "raster_fill.h"
#include "raster_surface.h"

namespace tolmek::raster {

inline constexpr int kMinWidePen = 2;
// The slider's widest pen, 6, on a screen of 4 device pixels to a pixel.
inline constexpr int kMaxWidePen = 24;

// How far a wide outline reaches beyond its corners' bounding box, in pixels.
constexpr std::int64_t WidePenReach(int penWidth) { return penWidth / 2 + 1; }

// Paints the outline of the closed polygon through corners with a pen
// penWidth wide (kMinWidePen ... kMaxWidePen): the union of one band per edge
// of non-zero length, the closing edge included, and one round stamp centred
// on each corner, which gives round joins. The bands are filled with filler.
// Corners must lie within kCoordinateLimit.
void PaintWideOutline(const Surface& surface, std::span<const CanvasPoint> corners, int penWidth,
                      std::uint32_t word, ScanlineFiller& filler);

}  // namespace tolmek::raster
