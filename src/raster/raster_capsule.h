#pragma once
// Wide pen strokes: everything within half the pen width of a segment.

#include <cstdint>
#include <span>

#include "canvas.h"
#include "raster_surface.h"

namespace tolmek::raster {

inline constexpr int kMinWidePen = 2;
inline constexpr int kMaxWidePen = 6;

// Paints the pixels whose sample, nudged right by an infinitesimal and down by
// a far smaller one, lies within penWidth / 2 of the segment a-b: a rectangle
// with a half disc at each end. Ends must lie within kCoordinateLimit;
// penWidth is kMinWidePen ... kMaxWidePen.
void PaintCapsule(const Surface& surface, CanvasPoint a, CanvasPoint b, int penWidth, std::uint32_t word);

// The capsules between consecutive corners, the closing one included: round
// caps and joins.
void PaintWideOutline(const Surface& surface, std::span<const CanvasPoint> corners, int penWidth,
                      std::uint32_t word);

}  // namespace tolmek::raster
