// One-pixel lines: hand-drawn pictures of the rounding rule, and random ends
// (near, far and passing through the surface) checked pixel by pixel against
// a direct statement of the rule for that one pixel.

#include <QTest>

#include <cstdlib>
#include <utility>

#include "raster_line.h"
#include "raster_test_support.h"

using namespace tolmek;
using namespace tolmek::test;

namespace {

// The one-pixel line rule for one pixel: within the ends along the major axis,
// and the exact minor coordinate there rounds (halves down) to the pixel's.
bool OnThinLine(CanvasPoint a, CanvasPoint b, std::int64_t x, std::int64_t y) {
  if (a == b) return false;
  const bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
  if (!xMajor) {
    std::swap(a.x, a.y);
    std::swap(b.x, b.y);
    std::swap(x, y);
  }
  if (b.x < a.x) std::swap(a, b);
  if (x < a.x || x > b.x) return false;
  // n is the rounded value of v = a.y + dy (x - a.x) / dx when n - 1/2 < v <= n + 1/2.
  const Wide dx = b.x - a.x;
  const Wide twiceV = 2 * (Wide{a.y} * dx + Wide{b.y - a.y} * (x - a.x));
  return (2 * Wide{y} - 1) * dx < twiceV && twiceV <= (2 * Wide{y} + 1) * dx;
}

}  // namespace

class RasterThinLineTest : public QObject {
  Q_OBJECT

 private slots:
  void thinLineRoundsHalvesDown_data() {
    QTest::addColumn<CanvasPoint>("a");
    QTest::addColumn<CanvasPoint>("b");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("horizontal") << CanvasPoint{1, 1} << CanvasPoint{4, 1} << QStringList{".....", ".####", "....."};
    QTest::newRow("vertical") << CanvasPoint{2, 0} << CanvasPoint{2, 2} << QStringList{"..#..", "..#..", "..#.."};
    QTest::newRow("45 degrees down") << CanvasPoint{0, 0} << CanvasPoint{2, 2} << QStringList{"#..", ".#.", "..#"};
    QTest::newRow("45 degrees up") << CanvasPoint{0, 2} << CanvasPoint{2, 0} << QStringList{"..#", ".#.", "#.."};
    QTest::newRow("slope 1/2: halves go up") << CanvasPoint{0, 0} << CanvasPoint{4, 2}
                                             << QStringList{"##...", "..##.", "....#"};
    QTest::newRow("slope -1/2: halves go up") << CanvasPoint{0, 2} << CanvasPoint{4, 0}
                                              << QStringList{"...##", ".##..", "#...."};
    QTest::newRow("slope 2: halves go left") << CanvasPoint{0, 0} << CanvasPoint{2, 4}
                                             << QStringList{"#..", "#..", ".#.", ".#.", "..#"};
    QTest::newRow("slope 2/5: nearest") << CanvasPoint{0, 0} << CanvasPoint{5, 2}
                                        << QStringList{"##....", "..##..", "....##"};
    QTest::newRow("zero length: nothing") << CanvasPoint{2, 1} << CanvasPoint{2, 1}
                                          << QStringList{"....", "....", "...."};
    // Bounds on its steps lie beyond 2^64: they must not wrap round onto the surface.
    QTest::newRow("nearly flat, far below") << CanvasPoint{-kFar * 128 - 739, kFar * 128 + 245027}
                                            << CanvasPoint{kFar * 128 + 777, kFar * 128 + 245031}
                                            << QStringList{".....", ".....", "....."};
    QTest::newRow("clipped: rounding unchanged") << CanvasPoint{-2, -1} << CanvasPoint{6, 3}
                                                 << QStringList{"##...", "..##.", "....#"};
  }
  void thinLineRoundsHalvesDown() {
    QFETCH(CanvasPoint, a);
    QFETCH(CanvasPoint, b);
    QFETCH(QStringList, expected);
    Grid forward(expected), backward(expected);
    raster::PaintThinLine(forward.Surface(), a, b, kInk);
    raster::PaintThinLine(backward.Surface(), b, a, kInk);
    QCOMPARE(forward.Picture(), expected);
    QCOMPARE(backward.Picture(), expected);
  }

  void thinLineMatchesRoundingOnRandomEnds_data() { AddDistanceRows(); }
  void thinLineMatchesRoundingOnRandomEnds() {
    QFETCH(qint64, far);
    CheckRandomShapes(
        far, 2, 2, [](const raster::Surface& surface, const Corners& c) { raster::PaintThinLine(surface, c[0], c[1], kInk); },
        [](const Corners& c, std::int64_t x, std::int64_t y) { return OnThinLine(c[0], c[1], x, y); });
  }
};

QTEST_APPLESS_MAIN(RasterThinLineTest)
#include "raster_thin_line_test.moc"
