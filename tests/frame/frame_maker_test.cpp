// Frames one after another: the mesh of the frame before is kept only while
// nothing it is made from changed, and a frame draws what a fresh maker draws
// whatever came before it, a stopped frame or a refused one included.

#include <QTest>

#include "errors.h"
#include "frame_maker.h"
#include "recording_sink.h"

using namespace tolmek;

namespace {

FrameRequest DefaultPrism() {
  FrameRequest request;
  request.inputs.Radius = 50;
  request.inputs.PrismHeight = 150;
  return request;
}

// What a maker that never drew before draws for the request.
std::vector<PaintedPolygon> Fresh(const FrameRequest& request, PrismState* model = nullptr) {
  FrameMaker maker;
  RecordingSink sink;
  maker.Make(request, sink);
  if (model) *model = maker.Model();
  return sink.polygons;
}

void CompareModels(const PrismState& made, const PrismState& fresh) {
  QVERIFY(made.Vertices == fresh.Vertices);
  QVERIFY(made.Faces == fresh.Faces);
  QVERIFY(made.Normals == fresh.Normals);
  QVERIFY(made.Projected == fresh.Projected);
  QCOMPARE(made.DrawScale, fresh.DrawScale);
  QVERIFY(made.ViewDir == fresh.ViewDir);
}

}  // namespace

class FrameMakerTest : public QObject {
  Q_OBJECT

 private slots:
  void frameAfterFrameMatchesAFreshMaker_data() {
    QTest::addColumn<int>("field");  // index into the mesh inputs below; -1: only the view turns
    QTest::addColumn<std::int32_t>("value");
    QTest::newRow("rotation tick") << -1 << 0;
    QTest::newRow("side count") << 0 << 5;
    QTest::newRow("radius") << 1 << 51;
    QTest::newRow("height") << 2 << 151;
    QTest::newRow("centre x") << 3 << 1;
    QTest::newRow("centre y") << 4 << -1;
    QTest::newRow("centre z") << 5 << 1;
  }
  void frameAfterFrameMatchesAFreshMaker() {
    QFETCH(int, field);
    QFETCH(std::int32_t, value);
    FrameRequest request = DefaultPrism();
    FrameMaker maker;
    RecordingSink first;
    maker.Make(request, first);

    MeshInputs& mesh = request.inputs;
    std::int32_t* const inputs[] = {&mesh.SideCount, &mesh.Radius,  &mesh.PrismHeight,
                                    &mesh.CentreX,   &mesh.CentreY, &mesh.CentreZ};
    if (field >= 0) *inputs[field] = value;
    request.inputs.ElevationDeg = 37;
    request.inputs.AzimuthDeg = 7;
    RecordingSink next;
    maker.Make(request, next);

    PrismState fresh;
    const std::vector<PaintedPolygon> expected = Fresh(request, &fresh);
    QVERIFY(!expected.empty());
    QVERIFY(next.polygons == expected);
    CompareModels(maker.Model(), fresh);
  }

  // A build that was stopped is not taken for a made mesh: asked again, the
  // same inputs are built whole.
  void stoppedBuildIsNotReused() {
    FrameRequest request = DefaultPrism();
    request.inputs.SideCount = 40000;
    FrameMaker maker;
    RecordingSink sink;
    maker.Make(request, sink);

    request.inputs.Radius = 60;
    FrameControl stopped;
    stopped.Cancel();
    QVERIFY_THROWS_EXCEPTION(FrameCancelled, maker.Make(request, sink, &stopped));
    RecordingSink again;
    maker.Make(request, again);
    PrismState fresh;
    QVERIFY(again.polygons == Fresh(request, &fresh));
    CompareModels(maker.Model(), fresh);
  }

  // A mesh that cannot be indexed is refused, and the next frame draws.
  void refusedMeshLeavesTheMakerWorking() {
    FrameRequest request = DefaultPrism();
    FrameMaker maker;
    RecordingSink sink;
    maker.Make(request, sink);
    FrameRequest tooLarge = request;
    tooLarge.inputs.SideCount = kMaxIndexableSides + 1;
    QVERIFY_THROWS_EXCEPTION(OutOfMemoryError, maker.Make(tooLarge, sink));
    request.inputs.SideCount = 6;
    RecordingSink after;
    maker.Make(request, after);
    PrismState fresh;
    QVERIFY(after.polygons == Fresh(request, &fresh));
    CompareModels(maker.Model(), fresh);
  }
};

QTEST_APPLESS_MAIN(FrameMakerTest)
#include "frame_maker_test.moc"
