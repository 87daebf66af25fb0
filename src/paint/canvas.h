#pragma once
// The drawing surface the prism is painted on: a raster of pixels addressed
// with y growing downwards.

#include <cstdint>
#include <memory>
#include <span>

#include "colour.h"

namespace tolmek {

// A corner of a polygon in surface pixels. 64-bit: corners of a clipped
// drawing may lie billions of pixels outside the surface.
struct CanvasPoint {
  std::int64_t x = 0, y = 0;
  friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Fills the pixels x in [left, right), y in [top, bottom), clipped to the surface.
  virtual void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                        Colour colour) = 0;

  // Paints a closed polygon: its interior in fillColour, then its outline in
  // penColour with a pen penWidth pixels wide (1 ... 6) with round caps and joins.
  virtual void Polygon(std::span<const CanvasPoint> corners, Colour fillColour, Colour penColour,
                       int penWidth) = 0;

  // The colour of one pixel; (x, y) must lie on the surface.
  virtual Colour Pixel(int x, int y) const = 0;

  // The pixels as 0xFFRRGGBB words, row after row without padding: the layout
  // of QImage::Format_RGB32, so a view can show them without a copy.
  virtual const std::uint32_t* Words() const = 0;
};

// A white-or-background canvas of our rasterizer; the one place that names it.
std::unique_ptr<Canvas> MakeCanvas(int width, int height, Colour background = kWhite);

}  // namespace tolmek
