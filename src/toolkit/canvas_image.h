#pragma once
// A canvas's pixels seen as a QImage, for showing and saving.

#include <QImage>

#include "canvas.h"

namespace tolmek::toolkit {

// A view on the canvas's own words, without a copy: valid while the canvas
// lives and keeps its size.
QImage CanvasImage(const Canvas& canvas);

}  // namespace tolmek::toolkit
