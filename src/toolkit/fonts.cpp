#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tolmek::toolkit {

void RegisterTahoma() {
  // Only the regular face: the package's bold file draws at regular weight
  // here, while Qt's own emboldening of the regular face looks bold.
  QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

QFont TahomaFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace tolmek::toolkit
