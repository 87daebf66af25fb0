/*
 * Builds the rasterizer behind the Canvas interface.
 */
#include "canvas.h"
#include "raster_canvas.h"

namespace tolmek {

// A negative size counts as zero.
std::unique_ptr<Canvas> MakeCanvas(int width, int height, Colour background) {
  return std::make_unique<RasterCanvas>(width, height, background);
}

}  // namespace tolmek
