// The rasterizer's fill and polygon call: hand-drawn pictures of the sampling rules, and random
// shapes (near, far and passing through the surface) checked pixel by pixel
// against a direct statement of the rule for that one pixel.

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "raster_fill.h"
#include "raster_test_support.h"

using namespace tolmek;
using namespace tolmek::test;

namespace {

// The even-odd rule for one sample nudged right, then a far smaller step down:
// an edge counts when the row lies in [upper end, lower end) and the crossing
// lies at or left of the sample.
bool InsideEvenOdd(const Corners& corners, std::int64_t x, std::int64_t y) {
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    CanvasPoint a = corners[i], b = corners[(i + 1) % corners.size()];
    if (a.y > b.y) std::swap(a, b);
    if (a.y <= y && y < b.y && Wide{x - a.x} * (b.y - a.y) >= Wide{b.x - a.x} * (y - a.y)) inside = !inside;
  }
  return inside;
}

}  // namespace

class RasterCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void fillRectIsHalfOpenAndClipped_data() {
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<qint64>("right");
    QTest::addColumn<qint64>("bottom");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("inside: right and bottom excluded")
        << qint64{1} << qint64{1} << qint64{3} << qint64{2} << QStringList{".....", ".oo..", "....."};
    QTest::newRow("clipped at left and top")
        << qint64{-10} << qint64{-10} << qint64{2} << qint64{1} << QStringList{"oo...", ".....", "....."};
    QTest::newRow("clipped at right and bottom")
        << qint64{3} << qint64{2} << qint64{100} << qint64{100} << QStringList{".....", ".....", "...oo"};
    QTest::newRow("whole 64-bit range") << kMin64 << kMin64 << kMax64 << kMax64
                                        << QStringList{"ooooo", "ooooo", "ooooo"};
    QTest::newRow("no width") << qint64{2} << qint64{0} << qint64{2} << qint64{3}
                              << QStringList{".....", ".....", "....."};
    QTest::newRow("right before left") << qint64{4} << qint64{0} << qint64{1} << qint64{3}
                                       << QStringList{".....", ".....", "....."};
    QTest::newRow("starting at the right border") << qint64{5} << qint64{0} << qint64{9} << qint64{3}
                                                  << QStringList{".....", ".....", "....."};
    QTest::newRow("above the surface") << kMin64 << kMin64 << kMax64 << qint64{0}
                                       << QStringList{".....", ".....", "....."};
    QTest::newRow("ends at the 64-bit minimum") << kMin64 << kMin64 << kMin64 << kMin64
                                                << QStringList{".....", ".....", "....."};
  }
  void fillRectIsHalfOpenAndClipped() {
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    QFETCH(qint64, right);
    QFETCH(qint64, bottom);
    QFETCH(QStringList, expected);
    RasterCanvas canvas = CanvasLike(expected);
    canvas.FillRect(left, top, right, bottom, kFill);
    QCOMPARE(Picture(canvas), expected);
  }

  void wordsAreRgb32() {
    RasterCanvas canvas(3, 2, MakeColour(0x12, 0x34, 0x56));
    QCOMPARE(canvas.Words()[5], 0xFF123456u);
    canvas.FillRect(1, 0, 2, 1, MakeColour(0xAB, 0xCD, 0xEF));
    QCOMPARE(canvas.Words()[1], 0xFFABCDEFu);
    QCOMPARE(canvas.Pixel(1, 0), MakeColour(0xAB, 0xCD, 0xEF));
    QCOMPARE(canvas.Pixel(0, 0), MakeColour(0x12, 0x34, 0x56));
  }

  // The outline covers every lattice point on an edge, so the fill's own tie
  // rule only shows on the filler alone.
  void fillTakesLeftAndTopBoundariesAndIsEvenOdd_data() {
    QTest::addColumn<Corners>("corners");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("rectangle") << Corners{{1, 1}, {4, 1}, {4, 3}, {1, 3}}
                               << QStringList{"......", ".###..", ".###..", "......", "......"};
    QTest::newRow("upright triangle: apex and base out") << Corners{{3, 0}, {5, 2}, {1, 2}}
                                                         << QStringList{".......", "..##...", "......."};
    QTest::newRow("inverted triangle: top side in") << Corners{{1, 0}, {5, 0}, {3, 2}}
                                                    << QStringList{".####..", "..##...", "......."};
    QTest::newRow("slanted right side out") << Corners{{1, 0}, {5, 0}, {1, 4}}
                                            << QStringList{".####.", ".###..", ".##...", ".#....", "......"};
    QTest::newRow("slanted left side in") << Corners{{1, 0}, {5, 0}, {5, 4}}
                                          << QStringList{".####.", "..###.", "...##.", "....#.", "......"};
    QTest::newRow("crossing between samples rounds up") << Corners{{0, 0}, {5, 2}, {0, 2}}
                                                        << QStringList{"......", "###...", "......"};
    QTest::newRow("bow-tie") << Corners{{0, 0}, {6, 4}, {6, 0}, {0, 4}}
                             << QStringList{".......", "##...#.", "######.", "##...#.", "......."};
    QTest::newRow("square with a hole, joined by a seam")
        << Corners{{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2}}
        << QStringList{"######.", "######.", "##..##.", "##..##.", "######.", "######.", "......."};
    QTest::newRow("square traced twice") << Corners{{1, 1}, {4, 1}, {4, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 4}, {1, 4}}
                                         << QStringList{"......", "......", "......", "......", "......"};
  }
  void fillTakesLeftAndTopBoundariesAndIsEvenOdd() {
    QFETCH(Corners, corners);
    QFETCH(QStringList, expected);
    Grid grid(expected);
    raster::ScanlineFiller().Fill(grid.Surface(), corners, kInk);
    QCOMPARE(grid.Picture(), expected);
  }

  void fillMatchesEvenOddRuleOnRandomPolygons_data() { AddDistanceRows(); }
  void fillMatchesEvenOddRuleOnRandomPolygons() {
    QFETCH(qint64, far);
    raster::ScanlineFiller filler;  // one filler throughout, as the canvas keeps it
    CheckRandomShapes(
        far, 1, 9, [&](const raster::Surface& surface, const Corners& c) { filler.Fill(surface, c, kInk); },
        InsideEvenOdd);
  }

  void hugePolygonOnTheDrawingArea_data() {
    QTest::addColumn<Corners>("corners");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<Colour>("everywhere");
    const Corners square{{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}};
    // Its long side runs along x + y = -10, a little off the area's corner.
    const Corners missing{{-kFar, -kFar}, {kFar - 10, -kFar}, {-kFar, kFar - 10}};
    QTest::newRow("square around the area, width 1") << square << 1 << kFill;
    QTest::newRow("square around the area, width 6") << square << 6 << kFill;
    QTest::newRow("triangle around the area") << Corners{{-kFar, -kFar}, {kFar, 0}, {0, kFar}} << 1 << kFill;
    QTest::newRow("corners at the 64-bit limits")
        << Corners{{kMin64, kMin64}, {kMax64, kMin64}, {kMax64, kMax64}, {kMin64, kMax64}} << 1 << kFill;
    QTest::newRow("far away") << Corners{{kFar, kFar}, {kFar + 9, kFar}, {kFar, kFar + 9}} << 6 << kWhite;
    QTest::newRow("box over the area, shape beside it") << missing << 1 << kWhite;
    QTest::newRow("box over the area, shape beside it, width 6") << missing << 6 << kWhite;
  }
  void hugePolygonOnTheDrawingArea() {
    QFETCH(Corners, corners);
    QFETCH(int, penWidth);
    QFETCH(Colour, everywhere);
    RasterCanvas canvas(489, 481);
    canvas.Polygon(corners, kFill, kPen, penWidth);
    const QString trace = FirstPixelNot(canvas, everywhere);
    QVERIFY2(trace.isEmpty(), qPrintable(trace));
  }

  void outlineOverFillAndDegenerateShapes_data() {
    QTest::addColumn<Corners>("corners");
    QTest::addColumn<QStringList>("expected");
    const QStringList rectangle{"......", ".####.", ".#oo#.", ".####.", "......"};
    QTest::newRow("rectangle") << Corners{{1, 1}, {4, 1}, {4, 3}, {1, 3}} << rectangle;
    QTest::newRow("rectangle with repeated corners")
        << Corners{{1, 1}, {1, 1}, {4, 1}, {4, 3}, {4, 3}, {1, 3}} << rectangle;
    QTest::newRow("triangle") << Corners{{1, 1}, {6, 1}, {1, 5}}
                              << QStringList{"........", ".######.", ".#ooo#..", ".#o##...", ".##.....",
                                             ".#......", "........"};
    QTest::newRow("no corners") << Corners{} << QStringList{"....", "....", "...."};
    // A corner on its own is no polygon; corners that all coincide enclose
    // nothing and, with a one-pixel pen, outline nothing either.
    QTest::newRow("one corner") << Corners{{2, 1}} << QStringList{"....", "....", "...."};
    QTest::newRow("all corners equal") << Corners{{2, 1}, {2, 1}, {2, 1}, {2, 1}}
                                       << QStringList{"....", "....", "...."};
    QTest::newRow("collinear corners") << Corners{{0, 0}, {2, 1}, {4, 2}, {2, 1}}
                                       << QStringList{"##...", "..##.", "....#"};
  }
  void outlineOverFillAndDegenerateShapes() {
    QFETCH(Corners, corners);
    QFETCH(QStringList, expected);
    QCOMPARE(PaintedPolygon(corners, 1, expected), expected);
  }

  // Painting a polygon again straight after itself is skipped; anything in
  // between must make it count again.
  void repeatedPolygonAfterOtherPainting_data() {
    QTest::addColumn<int>("between");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("cleared") << 0 << QStringList{".....", ".###.", ".#o#.", ".###.", "....."};
    QTest::newRow("one pixel set") << 1 << QStringList{".....", ".###.", ".#o#.", ".###.", "....."};
    QTest::newRow("other colours") << 2 << QStringList{".....", ".ooo.", ".o#o.", ".ooo.", "....."};
    QTest::newRow("other pen width") << 3 << QStringList{"####.", "####.", "####.", "####.", "....."};
  }
  void repeatedPolygonAfterOtherPainting() {
    QFETCH(int, between);
    QFETCH(QStringList, expected);
    const Corners square{{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    RasterCanvas canvas = CanvasLike(expected);
    canvas.Polygon(square, kFill, kPen, 1);
    Colour fill = kFill, pen = kPen;
    int penWidth = 1;
    switch (between) {
      case 0: canvas.FillRect(0, 0, 5, 5, kWhite); break;
      case 1: canvas.FillRect(2, 2, 3, 3, kPen); break;
      case 2: std::swap(fill, pen); break;
      default: penWidth = 2; break;
    }
    canvas.Polygon(square, fill, pen, penWidth);
    QCOMPARE(Picture(canvas), expected);
  }

  // Polygons left out because they add nothing to the one before (its
  // repeats, and spokes along its outline) change no pixel: the same polygons
  // painted each in full give the same picture. In full: a polygon in a pen
  // colour of its own, off the surface, goes before each, and one with
  // another pen than the last is always painted.
  void leftOutPolygonsChangeNothing_data() {
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<qint64>("spread");
    for (int width = 1; width <= 6; ++width) {
      QTest::addRow("pen %d", width) << width << qint64{4};
      QTest::addRow("pen %d, beyond the limit", width) << width << qint64{raster::kCoordinateLimit + 5};
    }
  }
  void leftOutPolygonsChangeNothing() {
    QFETCH(int, penWidth);
    QFETCH(qint64, spread);
    constexpr int kWidth = 21, kHeight = 15;
    std::mt19937_64 random(static_cast<std::uint64_t>(penWidth) * 977 + (spread > 100));
    std::uniform_int_distribution<qint64> x(-4, kWidth + 4), y(-4, kHeight + 4), far(-spread, spread);
    std::uniform_int_distribution<int> count(1, 5), choice(0, 9);
    RasterCanvas skipping(kWidth, kHeight), full(kWidth, kHeight);
    const Corners kOffSurface{{-100, -100}, {-90, -100}, {-90, -90}};
    constexpr Colour kSpacer = MakeColour(1, 2, 3);
    const Colour pens[] = {kPen, kPen, kPen, kFill};
    for (int i = 0; i < 4000; ++i) {
      Corners last(static_cast<std::size_t>(count(random)) + 1);
      for (CanvasPoint& p : last) p = choice(random) == 0 ? CanvasPoint{far(random), far(random)} : CanvasPoint{x(random), y(random)};
      if (choice(random) == 0) {
        // All on one line, reaching as far as the row allows.
        const CanvasPoint p{x(random), y(random)}, d{x(random) % 5, y(random) % 5};
        const qint64 k = spread / 2;
        last = {p, {p.x + d.x, p.y + d.y}, {p.x - k * d.x, p.y - k * d.y}, {p.x + k * d.x, p.y + k * d.y}};
      }
      // Then a polygon made of the last one's corners and a point between
      // two of them (often on one line), now and then with a different pen.
      Corners pool = last;
      const CanvasPoint a = last[random() % last.size()], b = last[random() % last.size()];
      pool.push_back({a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2});
      Corners next(static_cast<std::size_t>(count(random)));
      for (CanvasPoint& p : next) p = pool[random() % pool.size()];
      const Colour nextPen = pens[random() % 4];
      for (RasterCanvas* canvas : {&skipping, &full}) {
        if (canvas == &full) canvas->Polygon(kOffSurface, kSpacer, kSpacer, penWidth);
        canvas->Polygon(last, kFill, kPen, penWidth);
        if (canvas == &full) canvas->Polygon(kOffSurface, kSpacer, kSpacer, penWidth);
        canvas->Polygon(next, kWhite, nextPen, penWidth);
      }
      if (i % 64 == 0) {
        QCOMPARE(Picture(skipping), Picture(full));
        for (RasterCanvas* canvas : {&skipping, &full}) canvas->FillRect(0, 0, kWidth, kHeight, kWhite);
      }
    }
    QCOMPARE(Picture(skipping), Picture(full));
  }

  // A one-pixel outline is held until the surface is next painted or read,
  // and its edges that the next polygon's outline paints again are left to
  // that one. Polygons sharing edges with the one before (either way round),
  // in changing pens, colours and widths, with rectangles, repeats and
  // polygons off the surface between them, end in the same picture whether
  // or not the surface is read after each step.
  void heldOutlineEndsAsPaintedAtOnce_data() {
    QTest::addColumn<int>("widestPen");
    QTest::addColumn<qint64>("spread");
    QTest::newRow("one-pixel pens, near") << 1 << qint64{4};
    QTest::newRow("one-pixel pens, beyond the limit") << 1 << qint64{raster::kCoordinateLimit + 5};
    QTest::newRow("wide pens among them") << 3 << qint64{4};
  }
  void heldOutlineEndsAsPaintedAtOnce() {
    QFETCH(int, widestPen);
    QFETCH(qint64, spread);
    constexpr int kWidth = 21, kHeight = 15;
    std::mt19937_64 random(static_cast<std::uint64_t>(widestPen) * 131 + (spread > 100));
    std::uniform_int_distribution<qint64> x(-4, kWidth + 4), y(-4, kHeight + 4), far(-spread, spread);
    std::uniform_int_distribution<int> step(0, 19), width(1, widestPen), extra(1, 2);
    const Colour colours[] = {kPen, kPen, kPen, kFill, kWhite};
    const Corners kOffSurface{{-100, -100}, {-90, -100}, {-90, -90}};
    RasterCanvas reading(kWidth, kHeight), holding(kWidth, kHeight);
    Corners last{{0, 0}, {5, 0}, {0, 5}};
    for (int i = 0; i < 6000; ++i) {
      const int kind = step(random);
      const Colour fill = colours[random() % 5], pen = colours[random() % 3 + (kind == 0)];
      const int penWidth = width(random);
      if (kind == 1) {
        const qint64 left = x(random), top = y(random);
        for (RasterCanvas* canvas : {&reading, &holding}) canvas->FillRect(left, top, left + 6, top + 4, fill);
      } else if (kind == 2) {
        for (RasterCanvas* canvas : {&reading, &holding}) canvas->Polygon(kOffSurface, fill, pen, penWidth);
      } else if (kind != 3) {  // 3: the last polygon again
        // An edge of the last polygon, either way round, and a corner or two
        // more: most often one in the middle of the surface, as a fan's centre.
        const std::size_t k = random() % last.size();
        const CanvasPoint a = last[k], b = last[(k + 1) % last.size()];
        Corners next = random() % 2 ? Corners{a, b} : Corners{b, a};
        for (int more = extra(random); more > 0; --more) {
          const auto choice = random() % 4;
          next.push_back(choice == 0   ? CanvasPoint{kWidth / 2, kHeight / 2}
                         : choice == 1 ? CanvasPoint{far(random), far(random)}
                                       : CanvasPoint{x(random), y(random)});
        }
        last = next;
      }
      if (kind > 2) {
        for (RasterCanvas* canvas : {&reading, &holding}) canvas->Polygon(last, fill, pen, penWidth);
      }
      reading.Words();  // paints what is held
      if (i % 64 == 0) QCOMPARE(Picture(holding), Picture(reading));
    }
    QCOMPARE(Picture(holding), Picture(reading));
  }

  // Clearing the whole surface, after any mix of polygons and rectangles,
  // leaves not one pixel of them, whichever colour it clears to; checked
  // after every step, so each step's leftovers would show.
  void wholeClearLeavesNoTrace_data() {
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<qint64>("spread");  // how far corners may lie outside the surface
    for (int width = 1; width <= 6; ++width) {
      QTest::addRow("pen %d, near", width) << width << qint64{6};
      QTest::addRow("pen %d, far", width) << width << kFar;
    }
  }
  void wholeClearLeavesNoTrace() {
    QFETCH(int, penWidth);
    QFETCH(qint64, spread);
    constexpr int kWidth = 17, kHeight = 13;
    const Colour colours[] = {kWhite, kFill, kPen, kBlack};
    std::mt19937_64 random(static_cast<std::uint64_t>(penWidth * 31 + (spread > 100)));
    std::uniform_int_distribution<qint64> x(-spread, kWidth + spread), y(-spread, kHeight + spread);
    std::uniform_int_distribution<int> pick(0, 3), cornerCount(2, 5), step(0, 9);
    RasterCanvas canvas(kWidth, kHeight);
    for (int i = 0; i < 3000; ++i) {
      const Colour colour = colours[pick(random)];
      switch (step(random)) {
        case 0: {
          canvas.FillRect(0, 0, kWidth, kHeight, colour);
          const QString trace = FirstPixelNot(canvas, colour);
          QVERIFY2(trace.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(i).arg(trace)));
          break;
        }
        case 1:
        case 2: canvas.FillRect(x(random), y(random), x(random), y(random), colour); break;
        default: {
          Corners corners(static_cast<std::size_t>(cornerCount(random)));
          for (CanvasPoint& p : corners) p = {x(random), y(random)};
          canvas.Polygon(corners, colour, colours[pick(random)], penWidth);
        }
      }
    }
  }
};

QTEST_APPLESS_MAIN(RasterCanvasTest)
#include "raster_canvas_test.moc"
