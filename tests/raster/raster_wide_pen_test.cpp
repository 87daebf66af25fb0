// Wide pen outlines: small pictures painted by the pixel oracle
// (../shared/gdi-oracle/gdi_paint.exe fed the same corners, fill 0000FF and
// pen width), and lines whose ends lie far beyond the surface.

#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "raster_fill.h"
#include "raster_test_support.h"
#include "raster_wide_pen.h"

using namespace tolmek;
using namespace tolmek::test;

class RasterWidePenTest : public QObject {
  Q_OBJECT

 private slots:
  void wideOutlineBandsAndStamps_data() {
    QTest::addColumn<Corners>("corners");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QStringList>("expected");
    // Width 2: the extra row and column lie above and left of each edge.
    QTest::newRow("square, width 2") << Corners{{2, 2}, {6, 2}, {6, 6}, {2, 6}} << 2
                                     << QStringList{".........", ".######..", ".######..", ".##oo##..",
                                                    ".##oo##..", ".######..", ".######..", "........."};
    // The corners' round stamps cut off the square's outer corner pixels.
    QTest::newRow("square, width 3") << Corners{{2, 2}, {6, 2}, {6, 6}, {2, 6}} << 3
                                     << QStringList{".........", "..#####..", ".#######.", ".#######.",
                                                    ".###o###.", ".#######.", ".#######.", "..#####..",
                                                    "........."};
    QTest::newRow("diamond, width 2: round joins") << Corners{{3, 1}, {5, 3}, {3, 5}, {1, 3}} << 2
                                                   << QStringList{"..##...", ".####..", "######.", "######.",
                                                                  "######.", ".####..", "......."};
    QTest::newRow("corners all equal, width 4: a stamp") << Corners{{2, 2}, {2, 2}, {2, 2}, {2, 2}} << 4
                                                         << QStringList{".##..", "####.", "####.", ".##..", "....."};
    // Wider than the platform's pens, for dense screens: the disc of the
    // same rule, (2 column - 7)^2 + (2 row - 7)^2 <= 56.
    QTest::newRow("corners all equal, width 8: a disc")
        << Corners{{4, 4}, {4, 4}} << 8
        << QStringList{"...##....", ".######..", ".######..", "########.", "########.",
                       ".######..", ".######..", "...##....", "........."};
    QTest::newRow("one corner: no polygon") << Corners{{2, 2}} << 4
                                            << QStringList{".....", ".....", ".....", ".....", "....."};
    // Strokes from far away: the near-ends row is the oracle's picture; the
    // far ones must agree with it.
    const QStringList diagonal{"##....", "###...", "####..", ".####.", "..####"};
    QTest::newRow("far horizontal, width 2") << Corners{{-kFar, 2}, {kFar, 2}} << 2
                                             << QStringList{"......", "######", "######", "......", "......"};
    QTest::newRow("far vertical, width 3") << Corners{{2, kFar}, {2, -kFar}} << 3
                                           << QStringList{".###..", ".###..", ".###..", ".###..", ".###.."};
    QTest::newRow("far diagonal, width 2") << Corners{{-kFar, -kFar}, {kFar, kFar}} << 2 << diagonal;
    QTest::newRow("diagonal, width 2, near ends") << Corners{{-9, -9}, {14, 14}} << 2 << diagonal;
    QTest::newRow("far diagonal, width 1") << Corners{{kFar, kFar}, {-kFar, -kFar}} << 1
                                           << QStringList{"#.....", ".#....", "..#...", "...#..", "....#."};
    QTest::newRow("horizontal beyond 64 bits, width 2")
        << Corners{{kMin64, 2}, {kMax64, 2}} << 2 << QStringList{"......", "######", "######", "......", "......"};
  }
  void wideOutlineBandsAndStamps() {
    QFETCH(Corners, corners);
    QFETCH(int, penWidth);
    QFETCH(QStringList, expected);
    QCOMPARE(PaintedPolygon(corners, penWidth, expected), expected);
  }

  // A band's offsets depend only on the edge's direction, and stamps far
  // beyond the surface leave nothing on it, so ends 2^40 away must paint
  // what ends just beyond the edge paint.
  void wideLineFromFarAwayMatchesNearEnds() {
    CornerSource source(14, 12, 0);
    raster::ScanlineFiller filler;
    for (int i = 0; i < 2000; ++i) {
      const CanvasPoint through{source.Uniform(0, 13), source.Uniform(0, 11)};
      const CanvasPoint d{source.Uniform(-9, 9), source.Uniform(-9, 9)};
      if (d == CanvasPoint{}) continue;
      const int penWidth = static_cast<int>(source.Uniform(raster::kMinWidePen, raster::kMaxWidePen));
      const std::int64_t farSteps = kFar / std::max(std::abs(d.x), std::abs(d.y));
      const std::int64_t nearSteps = 32;  // ends 18 or more pixels off the grid, far beyond the pen
      Grid far(14, 12), near(14, 12);
      const Corners farEnds{{through.x - farSteps * d.x, through.y - farSteps * d.y},
                            {through.x + farSteps * d.x, through.y + farSteps * d.y}};
      const Corners nearEnds{{through.x - nearSteps * d.x, through.y - nearSteps * d.y},
                             {through.x + nearSteps * d.x, through.y + nearSteps * d.y}};
      raster::PaintWideOutline(far.Surface(), farEnds, penWidth, kInk, filler);
      raster::PaintWideOutline(near.Surface(), nearEnds, penWidth, kInk, filler);
      QCOMPARE(far.Picture(), near.Picture());
    }
  }
};

QTEST_APPLESS_MAIN(RasterWidePenTest)
#include "raster_wide_pen_test.moc"
