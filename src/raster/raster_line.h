#pragma once
// One-pixel lines, as the outline of a polygon painted with pen width 1.

#include <cstdint>
#include <span>

#include "canvas.h"
#include "raster_surface.h"

namespace tolmek::raster {

// Paints one pixel per step along the line's major axis (x when |dx| >= |dy|),
// both ends included, the minor coordinate being the exact one rounded to
// nearest, halves to the smaller coordinate (up, or left). The pixels depend
// only on the two ends, not on their order. Equal ends paint nothing: in an
// outline that point is the end of a neighbouring edge, and an outline whose
// corners all coincide is not drawn at all. Only the part on the surface is
// visited. Ends must lie within kCoordinateLimit.
void PaintThinLine(const Surface& surface, CanvasPoint a, CanvasPoint b, std::uint32_t word);

// Whether a-b is one of the polygon's edges, the closing one included, in
// either direction.
bool HasEdge(std::span<const CanvasPoint> polygon, CanvasPoint a, CanvasPoint b);

// The lines between consecutive corners, the closing one included, but for
// those that are edges of leftToNext: the caller paints them next.
void PaintThinOutline(const Surface& surface, std::span<const CanvasPoint> corners, std::uint32_t word,
                      std::span<const CanvasPoint> leftToNext = {});

}  // namespace tolmek::raster
