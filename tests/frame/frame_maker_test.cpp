// Frames one after another: the mesh of the frame before is kept only while
// nothing it is made from changed, and a frame draws what a fresh maker draws
// whatever came before it, a stopped frame or a refused one included.

#include <QTest>

#include <algorithm>
#include <vector>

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

// The maker draws the request as a fresh maker does: the same polygons and
// the same model.
void DrawsAsAFreshMaker(FrameMaker& maker, const FrameRequest& request) {
  RecordingSink sink;
  maker.Make(request, sink);
  PrismState fresh;
  QVERIFY(sink.polygons == Fresh(request, &fresh));
  const PrismState& made = maker.Model();
  QVERIFY(made.RunStarts == fresh.RunStarts);
  QVERIFY(made.Vertices == fresh.Vertices);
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
    QVERIFY(!Fresh(request).empty());
    DrawsAsAFreshMaker(maker, request);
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
    DrawsAsAFreshMaker(maker, request);
  }

  // A mesh that cannot fit (2^31 distinct points) is refused, and the next
  // frame draws.
  void refusedMeshLeavesTheMakerWorking() {
    FrameRequest request = DefaultPrism();
    FrameMaker maker;
    RecordingSink sink;
    maker.Make(request, sink);
    FrameRequest tooLarge = request;
    tooLarge.inputs.SideCount = 2147483647;
    tooLarge.inputs.Radius = 2147483647;
    QVERIFY_THROWS_EXCEPTION(OutOfMemoryError, maker.Make(tooLarge, sink));
    request.inputs.SideCount = 6;
    DrawsAsAFreshMaker(maker, request);
  }

  // A frame is quick by what it walks: the ring points of a mesh to build
  // and the runs to project and paint, not the side count.
  void quickFollowsTheRealCost_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("quick");
    QTest::newRow("the default prism") << 4 << 50 << false << true;
    QTest::newRow("a million sides to build") << 1000000 << 50 << false << false;
    QTest::newRow("a million sides kept, 401 runs") << 1000000 << 50 << true << true;
    QTest::newRow("20000 distinct points kept") << 20000 << 1000000 << true << false;
    QTest::newRow("20000 sides to build on radius 1000000") << 20000 << 1000000 << false << false;
    QTest::newRow("5000 distinct points to build") << 5000 << 1000000 << false << true;
  }
  void quickFollowsTheRealCost() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    QFETCH(bool, kept);
    QFETCH(bool, quick);
    FrameRequest request = DefaultPrism();
    request.inputs.SideCount = sides;
    request.inputs.Radius = radius;
    FrameMaker maker;
    if (kept) {
      RecordingSink sink;
      maker.Make(request, sink);
      request.inputs.ElevationDeg += 7;  // a rotation tick
    }
    QCOMPARE(maker.IsQuick(request), quick);
  }

  // A frame asked to stop once its progress passes a point stops at its
  // very next look: the evaluation of a ring of many points looks at the
  // control as it goes (without, the progress would not move until the ring
  // is done, and the frame would stop only in a later stage).
  void cancelledFrameStopsAtItsNextLook() {
    FrameRequest request = DefaultPrism();
    request.inputs.SideCount = 400000000;  // 401 runs, a ring of a good second
    FrameMaker maker;
    RecordingSink sink;
    FrameControl control;
    constexpr double kCancelAt = 0.2;
    double cancelledAt = -1;
    control.Watch([&](double progress) {
      if (progress >= kCancelAt && cancelledAt < 0) {
        cancelledAt = progress;
        control.Cancel();
      }
    });
    QVERIFY_THROWS_EXCEPTION(FrameCancelled, maker.Make(request, sink, &control));
    QVERIFY(cancelledAt >= kCancelAt);
    QCOMPARE(control.Progress(), cancelledAt);  // told nothing after it
    QVERIFY2(cancelledAt < kCancelAt + 0.01, qPrintable(QString::number(cancelledAt)));
    QVERIFY(sink.polygons.empty());
  }

  // Progress, told as a large frame is made, only goes forward, is told on
  // the way, and ends at 1, for a frame that builds its mesh and one that
  // keeps it (points all distinct: no stage is short).
  void progressOnlyGoesForward() {
    FrameRequest request = DefaultPrism();
    request.inputs.SideCount = 3000000;
    request.inputs.Radius = 1000000;
    FrameMaker maker;
    RecordingSink sink;
    for (const bool build : {true, false}) {
      request.inputs.ElevationDeg += 10;
      FrameControl control;
      std::vector<double> told;
      control.Watch([&](double progress) { told.push_back(progress); });
      maker.Make(request, sink, &control);
      QVERIFY(std::is_sorted(told.begin(), told.end()));
      QCOMPARE(control.Progress(), 1.0);
      QCOMPARE(told.back(), 1.0);
      QVERIFY2(std::count_if(told.begin(), told.end(), [](double p) { return p > 0 && p < 1; }) > 10,
               build ? "building" : "keeping");
    }
  }
};

QTEST_APPLESS_MAIN(FrameMakerTest)
#include "frame_maker_test.moc"
