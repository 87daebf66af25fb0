/*
 * Builds the window icon from ARGB pixel arrays compiled into the program, adding one pixmap per
 * size.
 */
#include "program_icon.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>

namespace tolmek::toolkit {

namespace {

struct ProgramIconImage {
  int size;
  const std::uint32_t* pixels;  // size × size, row by row, as QImage::Format_ARGB32
};

#include "program_icon_images.inc"

}  // namespace

// QPixmap needs a QGuiApplication, so call this only once one exists.
QIcon ProgramIcon() {
  QIcon icon;
  for (const ProgramIconImage& image : kProgramIconImages)
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels), image.size, image.size,
                                             QImage::Format_ARGB32)));
  return icon;
}

}  // namespace tolmek::toolkit
