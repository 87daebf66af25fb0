#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace tolmek::toolkit {

namespace {

// Only the regular face: the package's bold file draws at regular weight
// here, while Qt's own emboldening of the regular face looks bold.
constexpr char kTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";

}  // namespace

FontPreparation::FontPreparation()
    : thread_([] {
        // Both are fontconfig's own thread-safe calls on its current
        // configuration, which Qt's font database then reads.
        FcInit();
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(kTahomaFile));
      }) {}

FontPreparation::~FontPreparation() {
  if (thread_.joinable()) thread_.join();
}

void FontPreparation::Join() {
  if (thread_.joinable()) thread_.join();
  // Qt lists fontconfig's fonts once, when text is first laid out; a list made
  // before the face was added to fontconfig lacks it, and then Qt adds it itself.
  if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
    QFontDatabase::addApplicationFont(QString::fromLatin1(kTahomaFile));
}

QFont TahomaFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace tolmek::toolkit
