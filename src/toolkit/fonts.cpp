#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tolmek::toolkit {

void RegisterTahoma() {
  for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    QFontDatabase::addApplicationFont(QString::fromLatin1(file));
  }
}

QFont TahomaFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace tolmek::toolkit
