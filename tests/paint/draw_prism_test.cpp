// Which faces are painted, where, in what order and in which colours; the
// rasterizer is replaced by a canvas that records the calls.

#include <QTest>

#include <vector>

#include "draw_prism.h"

using namespace tolmek;

namespace {

struct PaintedPolygon {
  std::vector<CanvasPoint> corners;
  Colour fill, pen;
  int penWidth;
};

class RecordingCanvas final : public Canvas {
 public:
  int Width() const override { return 489; }
  int Height() const override { return 481; }
  void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                Colour colour) override {
    clears.push_back({left, top, right, bottom, colour});
  }
  void Polygon(std::span<const CanvasPoint> corners, Colour fill, Colour pen, int penWidth) override {
    polygons.push_back({{corners.begin(), corners.end()}, fill, pen, penWidth});
  }
  // It records instead of painting, so its pixels stay white.
  Colour Pixel(int, int) const override { return kWhite; }
  const std::uint32_t* Words() const override { return white_.data(); }

  struct Clear {
    std::int64_t left, top, right, bottom;
    Colour colour;
  };
  std::vector<Clear> clears;
  std::vector<PaintedPolygon> polygons;

 private:
  std::vector<std::uint32_t> white_ = std::vector<std::uint32_t>(489 * 481, 0xFFFFFFFFu);
};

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
    RecordingCanvas canvas;
    Recalculate(s, canvas, {kBlack, 1});
    QCOMPARE(canvas.clears.size(), std::size_t(1));
    QCOMPARE(canvas.clears[0].right, std::int64_t{489});
    QCOMPARE(canvas.clears[0].bottom, std::int64_t{481});
    QCOMPARE(canvas.clears[0].colour, kWhite);
    QCOMPARE(canvas.polygons.size(), std::size_t(10));  // faces 0 ... 9; 10 and 11 face away
    // The first side face, (4, 5, 1, 0), is the ninth polygon.
    const std::vector<CanvasPoint> firstSide{{294, 176}, {244, 201}, {244, 331}, {294, 306}};
    QCOMPARE(canvas.polygons[8].corners, firstSide);
    // The first bottom-cap triangle repeats its first corner.
    const std::vector<CanvasPoint> firstBottom{{294, 306}, {294, 306}, {244, 331}, {244, 306}};
    QCOMPARE(canvas.polygons[0].corners, firstBottom);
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
    RecordingCanvas canvas;
    Recalculate(s, canvas, {fill, 4});
    QCOMPARE(canvas.polygons.size(), std::size_t(10));
    for (const PaintedPolygon& p : canvas.polygons) {
      QCOMPARE(p.fill, fill);
      QCOMPARE(p.pen, pen);
      QCOMPARE(p.penWidth, 4);
    }
  }

  // From below, the bottom cap (zero normals) is painted and the top cap is not.
  void viewFromBelow() {
    PrismState s = DefaultPrism();
    s.ElevationDeg = 270;
    RecordingCanvas canvas;
    Recalculate(s, canvas, {kBlack, 1});
    QCOMPARE(canvas.polygons.size(), std::size_t(4 + 2));  // bottom cap and two sides (the rest edge-on or away)
    QVERIFY(canvas.polygons[0].corners[3] == (CanvasPoint{244, 241}));  // the bottom centre
  }

  // Painting order is face order: bottom cap, top cap, sides.
  void painterOrderIsFaceOrder() {
    PrismState s = DefaultPrism();
    s.SideCount = 6;
    RecordingCanvas canvas;
    Recalculate(s, canvas, {kBlack, 1});
    QVERIFY(canvas.polygons.size() >= 12);
    // The first six polygons are the bottom cap; they all end at the bottom centre.
    const CanvasPoint bottomCentre = canvas.polygons[0].corners[3];
    for (int i = 0; i < 6; ++i) QCOMPARE(canvas.polygons[i].corners[3], bottomCentre);
    // The next six are the top cap; they all start at the top centre.
    const CanvasPoint topCentre = canvas.polygons[6].corners[0];
    QVERIFY(!(topCentre == bottomCentre));
    for (int i = 6; i < 12; ++i) QCOMPARE(canvas.polygons[i].corners[0], topCentre);
  }
};

QTEST_APPLESS_MAIN(DrawPrismTest)
#include "draw_prism_test.moc"
