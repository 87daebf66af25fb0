#pragma once
// Where a drawing goes: a surface addressed in pixels with y growing
// downwards that takes filled rectangles and filled, outlined polygons. A
// raster keeps the pixels; a vector format could keep the shapes.

#include <cstdint>
#include <span>

#include "colour.h"

namespace tolmek {

// A corner of a polygon in surface pixels. 64-bit: corners of a clipped
// drawing may lie billions of pixels outside the surface.
struct CanvasPoint {
  std::int64_t x = 0, y = 0;
  friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

class PaintSink {
 public:
  virtual ~PaintSink() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Fills the pixels x in [left, right), y in [top, bottom), clipped to the
  // surface; filling the whole surface clears it.
  virtual void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                        Colour colour) = 0;

  // Paints a closed polygon: its interior in fillColour, then its outline in
  // penColour with a pen penWidth pixels wide (1 ... 24: 6 at 4 device pixels to a pixel) with round caps and joins.
  virtual void Polygon(std::span<const CanvasPoint> corners, Colour fillColour, Colour penColour,
                       int penWidth) = 0;
};

}  // namespace tolmek
