#pragma once
// A picture's pixels seen as a QImage, for showing and saving.

#include <QImage>

#include "pixel_image.h"

namespace tolmek::toolkit {

// A view on the picture's own words, without a copy: valid while the picture
// lives and keeps its size.
QImage CanvasImage(const PixelImage& picture);

}  // namespace tolmek::toolkit
