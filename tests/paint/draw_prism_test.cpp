// Which faces are painted, where, in what order and in which colours; the
// rasterizer is replaced by a sink that records the calls.

#include <QTest>

#include <vector>

#include "draw_prism.h"
#include "errors.h"
#include "prism_mesh.h"
#include "recording_sink.h"

using namespace tolmek;

namespace {

PrismState DefaultPrism() {
  PrismState s;
  s.SideCount = 4;
  s.Radius = 50;
  s.PrismHeight = 150;
  return s;
}

}  // namespace

class DrawPrismTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultPrismPaintsTenFacesAfterAWhiteClear() {
    PrismState s = DefaultPrism();
    RecordingSink sink;
    Recalculate(s, sink, {kBlack, 1});
    QCOMPARE(sink.clears.size(), std::size_t(1));
    QCOMPARE(sink.clears[0].right, std::int64_t{489});
    QCOMPARE(sink.clears[0].bottom, std::int64_t{481});
    QCOMPARE(sink.clears[0].colour, kWhite);
    QCOMPARE(sink.polygons.size(), std::size_t(10));  // faces 0 ... 9; 10 and 11 face away
    // The first side face, (4, 5, 1, 0), is the ninth polygon.
    const std::vector<CanvasPoint> firstSide{{294, 176}, {244, 201}, {244, 331}, {294, 306}};
    QCOMPARE(sink.polygons[8].corners, firstSide);
    // The first bottom-cap triangle repeats its first corner.
    const std::vector<CanvasPoint> firstBottom{{294, 306}, {294, 306}, {244, 331}, {244, 306}};
    QCOMPARE(sink.polygons[0].corners, firstBottom);
  }

  void outlineColourFollowsFill_data() {
    QTest::addColumn<Colour>("fill");
    QTest::addColumn<Colour>("pen");
    QTest::newRow("black fill, white outline") << kBlack << kWhite;
    QTest::newRow("near black, black outline") << MakeColour(0, 0, 1) << kBlack;
    QTest::newRow("red fill, black outline") << MakeColour(255, 0, 0) << kBlack;
    QTest::newRow("white fill, black outline") << kWhite << kBlack;
  }
  void outlineColourFollowsFill() {
    QFETCH(Colour, fill);
    QFETCH(Colour, pen);
    PrismState s = DefaultPrism();
    RecordingSink sink;
    Recalculate(s, sink, {fill, 4});
    QCOMPARE(sink.polygons.size(), std::size_t(10));
    for (const PaintedPolygon& p : sink.polygons) {
      QCOMPARE(p.fill, fill);
      QCOMPARE(p.pen, pen);
      QCOMPARE(p.penWidth, 4);
    }
  }

  // From below, the bottom cap (zero normals) is painted and the top cap is not.
  void viewFromBelow() {
    PrismState s = DefaultPrism();
    s.ElevationDeg = 270;
    RecordingSink sink;
    Recalculate(s, sink, {kBlack, 1});
    QCOMPARE(sink.polygons.size(), std::size_t(4 + 2));  // bottom cap and two sides (the rest edge-on or away)
    QVERIFY(sink.polygons[0].corners[3] == (CanvasPoint{244, 241}));  // the bottom centre
  }

  // Painting order is face order: bottom cap, top cap, sides.
  void painterOrderIsFaceOrder() {
    PrismState s = DefaultPrism();
    s.SideCount = 6;
    RecordingSink sink;
    Recalculate(s, sink, {kBlack, 1});
    QVERIFY(sink.polygons.size() >= 12);
    // The centres (0, 0, -75) and (0, 0, 75) seen from 30 degrees up lie
    // 75 cos 30 = 64.95 below and above the area's centre (244, 240).
    const CanvasPoint bottomCentre{244, 481 - (240 - 65)}, topCentre{244, 481 - (240 + 65)};
    // The first six polygons are the bottom cap; they all end at the bottom centre.
    for (int i = 0; i < 6; ++i) QCOMPARE(sink.polygons[i].corners[3], bottomCentre);
    // The next six are the top cap; they all start at the top centre.
    for (int i = 6; i < 12; ++i) QCOMPARE(sink.polygons[i].corners[0], topCentre);
  }

};

QTEST_APPLESS_MAIN(DrawPrismTest)
#include "draw_prism_test.moc"
