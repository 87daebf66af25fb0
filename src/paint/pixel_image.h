#pragma once
// A picture whose pixels can be read.

#include <cstdint>

#include "colour.h"

namespace tolmek {

class PixelImage {
 public:
  virtual ~PixelImage() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // The colour of one pixel; (x, y) must lie in the picture.
  virtual Colour Pixel(int x, int y) const = 0;

  // The pixels as 0xFFRRGGBB words, row after row without padding: the layout
  // of QImage::Format_RGB32, so a view can show them without a copy.
  virtual const std::uint32_t* Words() const = 0;
};

}  // namespace tolmek
