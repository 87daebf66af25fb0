#include "fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>

#include <cmath>

#include <fontconfig/fontconfig.h>

namespace tolmek::toolkit {

namespace {

// Only the regular face: the package's bold file draws at regular weight
// here, while Qt's own emboldening of the regular face looks bold.
constexpr char kTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";

// usWinAscent and usWinDescent in font units: unsigned 16-bit big-endian
// numbers at these offsets of the OS/2 table (every version has them).
constexpr int kWinAscentOffset = 74;
constexpr int kWinDescentOffset = 76;

struct WindowsUnits {
  int ascent = 0, descent = 0;
  qreal unitsPerEm = 0;
};

// The face's Windows metrics in font units; zeros where it has none.
WindowsUnits WindowsUnitsOf(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.fontTable("OS/2");
  if (os2.size() < kWinDescentOffset + 2 || raw.unitsPerEm() <= 0) return {};
  return {qFromBigEndian<quint16>(os2.constData() + kWinAscentOffset),
          qFromBigEndian<quint16>(os2.constData() + kWinDescentOffset), raw.unitsPerEm()};
}

int Scaled(int units, int pixelSize, qreal unitsPerEm) {
  return static_cast<int>(std::lround(units * pixelSize / unitsPerEm));
}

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

WindowsLine WindowsLineOf(const QFont& font) {
  const WindowsUnits units = WindowsUnitsOf(font);
  if (units.unitsPerEm <= 0 || font.pixelSize() <= 0) {
    const QFontMetrics metrics(font);
    return {metrics.ascent(), metrics.descent()};
  }
  return {Scaled(units.ascent, font.pixelSize(), units.unitsPerEm),
          Scaled(units.descent, font.pixelSize(), units.unitsPerEm)};
}

QFont TahomaFontOfCellHeight(int cellHeight, bool bold) {
  QFont font = TahomaFont(cellHeight, bold);
  const WindowsUnits units = WindowsUnitsOf(font);
  const int line = units.ascent + units.descent;
  // The em the cell holds: for Tahoma 16 px of cell make a 13-pixel em.
  if (line > 0) font.setPixelSize(static_cast<int>(std::lround(cellHeight * units.unitsPerEm / line)));
  return font;
}

}  // namespace tolmek::toolkit
