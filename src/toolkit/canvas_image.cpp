/*
 * Lays a QImage over tightly packed 32-bit rows; the const pointer makes writers detach first.
 */
#include "canvas_image.h"

namespace tolmek::toolkit {

QImage CanvasImage(const PixelImage& canvas) {
  return QImage(reinterpret_cast<const uchar*>(canvas.Words()), canvas.Width(), canvas.Height(),
                static_cast<qsizetype>(canvas.Width()) * 4, QImage::Format_RGB32);
}

}  // namespace tolmek::toolkit
