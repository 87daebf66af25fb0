#pragma once
// A raster surface: painted on as a sink, read back as an image.

#include <memory>

#include "colour.h"
#include "paint_sink.h"
#include "pixel_image.h"

namespace tolmek {

class Canvas : public PaintSink, public PixelImage {
 public:
  // One size for both faces.
  int Width() const override = 0;
  int Height() const override = 0;
};

// A canvas of our rasterizer filled with background; the one place that names it.
std::unique_ptr<Canvas> MakeCanvas(int width, int height, Colour background = kWhite);

}  // namespace tolmek
