// The palette picture, probed pixel by pixel.

#include <QTest>

#include "canvas.h"
#include "palette_picture.h"

using namespace tolmek;

namespace {
// Expected both in column 0 and on the cells' outer light edge.
constexpr Colour kFace = MakeColour(212, 208, 200);
constexpr Colour kGrey = MakeColour(128, 128, 128);
}  // namespace

class PalettePictureTest : public QObject {
  Q_OBJECT

 private slots:
  // Cells repeat every 16 pixels each way, and names give column, then row: cell 1,12 is probed at
  // (25, 200), as 200 / 16 is 12 with 8 over.
  void pixels_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("expected");
    QTest::newRow("left column, top") << 0 << 0 << kFace;
    QTest::newRow("left column, bottom") << 0 << 224 << kFace;
    QTest::newRow("line above row 0") << 1 << 0 << kWhite;
    QTest::newRow("bottom line") << 32 << 224 << kWhite;
    QTest::newRow("line between rows 3 and 4") << 20 << 64 << kWhite;
    QTest::newRow("column 0 right white") << 16 << 1 << kWhite;
    QTest::newRow("column 1 right white") << 32 << 15 << kWhite;
    // The outer shadow owns three corners, so the light starts at x = 2 on top and stops at y = 14
    // on the right.
    QTest::newRow("outer shadow, top-left corner") << 1 << 1 << kGrey;
    QTest::newRow("outer shadow, bottom row") << 15 << 15 << kGrey;
    QTest::newRow("outer shadow, bottom-left") << 1 << 15 << kGrey;
    QTest::newRow("outer light, top row") << 2 << 1 << kFace;
    QTest::newRow("outer light, top-right") << 15 << 1 << kFace;
    QTest::newRow("outer light, right column") << 15 << 14 << kFace;
    QTest::newRow("inner shadow, left column") << 2 << 2 << kBlack;
    QTest::newRow("inner shadow, bottom row") << 14 << 14 << kBlack;
    QTest::newRow("inner shadow, bottom-left") << 2 << 14 << kBlack;
    // The colour fills x 3 to 14 and y 2 to 13, off centre because the inner shadow runs only left
    // and below.
    QTest::newRow("cell 0,0 first colour pixel") << 3 << 2 << MakeColour(128, 64, 0);
    QTest::newRow("cell 0,0 last colour pixel") << 14 << 13 << MakeColour(128, 64, 0);
    QTest::newRow("cell 1,0") << 20 << 5 << MakeColour(255, 128, 64);
    QTest::newRow("cell 0,7") << 8 << 120 << MakeColour(0, 0, 128);
    QTest::newRow("cell 1,12") << 25 << 200 << MakeColour(192, 192, 192);
    QTest::newRow("cell 0,13 black") << 8 << 215 << kBlack;
    // Cell 0,0's last colour pixel (14, 13) moved by 16 and 13 * 16 = 208 gives (30, 221).
    QTest::newRow("cell 1,13 last colour pixel") << 30 << 221 << kWhite;
    QTest::newRow("cell 1,13 inner shadow") << 30 << 222 << kBlack;
    QTest::newRow("cell 1,13 outer shadow") << 30 << 223 << kGrey;
  }
  void pixels() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, expected);
    // The computed pixel and the drawn one are held to the same colour, so the two cannot drift
    // apart at these points.
    QCOMPARE(PalettePixel(x, y), expected);
    // No row expects the colour 1, 2, 3, so a probed pixel still holding it after drawing fails.
    const std::unique_ptr<Canvas> canvas = MakeCanvas(kPaletteWidth, kPaletteHeight, MakeColour(1, 2, 3));
    DrawPalette(*canvas);
    QCOMPARE(canvas->Pixel(x, y), expected);
  }
};

QTEST_APPLESS_MAIN(PalettePictureTest)
#include "palette_picture_test.moc"
