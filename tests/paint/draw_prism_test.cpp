// Which faces are painted, where, in what order and in which colours; the
// rasterizer is replaced by a canvas that records the calls.

#include <QTest>

#include <vector>

#include "draw_prism.h"
#include "errors.h"
#include "prism_mesh.h"

using namespace tolmek;

namespace {

struct PaintedPolygon {
  std::vector<CanvasPoint> corners;
  Colour fill, pen;
  int penWidth;
  friend bool operator==(const PaintedPolygon&, const PaintedPolygon&) = default;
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

  // A frame keeps the mesh of the frame before only while nothing it is made
  // from changed; either way it draws what a fresh state draws.
  void frameAfterFrameMatchesAFreshState_data() {
    QTest::addColumn<int>("field");  // index into the inputs below; -1: only the view turns
    QTest::addColumn<std::int32_t>("value");
    QTest::newRow("rotation tick") << -1 << 0;
    QTest::newRow("side count") << 0 << 5;
    QTest::newRow("radius") << 1 << 51;
    QTest::newRow("height") << 2 << 151;
    QTest::newRow("centre x") << 3 << 1;
    QTest::newRow("centre y") << 4 << -1;
    QTest::newRow("centre z") << 5 << 1;
  }
  void frameAfterFrameMatchesAFreshState() {
    QFETCH(int, field);
    QFETCH(std::int32_t, value);
    PrismState s = DefaultPrism();
    RecordingCanvas first;
    Recalculate(s, first, {kBlack, 1});
    QVERIFY(MeshIsCurrent(s));

    std::int32_t* const inputs[] = {&s.SideCount, &s.Radius, &s.PrismHeight, &s.CentreX, &s.CentreY, &s.CentreZ};
    if (field >= 0) *inputs[field] = value;
    s.ElevationDeg = 37;
    s.AzimuthDeg = 7;
    QCOMPARE(MeshIsCurrent(s), field < 0);
    RecordingCanvas next;
    Recalculate(s, next, {kBlack, 1});

    PrismState fresh = s;
    fresh.Vertices = {};
    fresh.Faces = {};
    fresh.Normals = {};
    fresh.Projected = {};
    fresh.MeshBuiltFor.reset();
    RecordingCanvas expected;
    Recalculate(fresh, expected, {kBlack, 1});
    QVERIFY(s.Vertices == fresh.Vertices);
    QVERIFY(s.Faces == fresh.Faces);
    QVERIFY(s.Normals == fresh.Normals);
    QVERIFY(s.Projected == fresh.Projected);
    QVERIFY(!expected.polygons.empty());
    QVERIFY(next.polygons == expected.polygons);
  }

  // A mesh left half made records nothing, so the next frame builds it whole.
  void interruptedBuildIsNotReused() {
    PrismState s = DefaultPrism();
    s.SideCount = 40000;
    RecordingCanvas canvas;
    Recalculate(s, canvas, {kBlack, 1});
    const PrismState made = s;

    s.Radius = 60;
    FrameControl stopped;
    stopped.Cancel();
    QVERIFY_THROWS_EXCEPTION(FrameCancelled, BuildPrism(s, &stopped));
    s.Radius = 50;
    QVERIFY(!MeshIsCurrent(s));
    Recalculate(s, canvas, {kBlack, 1});
    QVERIFY(s.Vertices == made.Vertices);
    QVERIFY(s.Normals == made.Normals);
  }

  // Arrays lent to a frame made elsewhere come back with their record.
  void lentArraysComeBackWithTheirRecord() {
    PrismState s = DefaultPrism();
    RecordingCanvas canvas;
    Recalculate(s, canvas, {kBlack, 1});
    PrismState lent = std::move(s);
    QVERIFY(!MeshIsCurrent(s));
    lent.ElevationDeg = 45;
    Recalculate(lent, canvas, {kBlack, 1});
    TakeArrays(s, lent);
    QVERIFY(MeshIsCurrent(s));
    QVERIFY(!MeshIsCurrent(lent));
  }

  // The side limit read at a press holds for a mesh already made, too.
  void keptMeshStillHonoursTheSideLimit() {
    PrismState s = DefaultPrism();
    RecordingCanvas canvas;
    Recalculate(s, canvas, {kBlack, 1});
    s.SideLimit = 3;
    QVERIFY_THROWS_EXCEPTION(OutOfMemoryError, Recalculate(s, canvas, {kBlack, 1}));
  }
};

QTEST_APPLESS_MAIN(DrawPrismTest)
#include "draw_prism_test.moc"
