// Each stage whose work grows with the mesh looks at its control before it
// writes anything the size of the mesh: asked to stop before it starts, it
// stops having written nothing. Its arrays grow as it goes, appended to or
// sized a slice at a time, so what they hold shows how far it got; an array
// sized and filled with zeros at once would show in full.

#include <QTest>

#include <functional>
#include <map>

#include "draw_prism.h"
#include "prism_mesh.h"
#include "recording_sink.h"
#include "view_pipeline.h"

using namespace tolmek;

namespace {

// A prism of 100 000 distinct ring points, built and projected.
PrismState LargePrism() {
  PrismState s;
  s.SideCount = 100000;
  s.Radius = 1000000;
  s.PrismHeight = 150;
  BuildPrism(s);
  ProjectPoints(s);
  return s;
}

}  // namespace

class CancelledStageTest : public QObject {
  Q_OBJECT

 private slots:
  void stopsBeforeWriting_data() {
    QTest::addColumn<QString>("stage");
    for (const char* stage : {"BuildPrism", "ComputeNormals", "ProjectPoints", "FitToImage", "DrawPrism"})
      QTest::newRow(stage) << stage;
  }
  void stopsBeforeWriting() {
    QFETCH(QString, stage);
    PrismState s = LargePrism();
    const PrismState before = s;
    FrameControl stopped;
    stopped.Cancel();
    RecordingSink sink;
    // Each stage, and whether it wrote nothing before it stopped.
    const std::map<QString, std::pair<std::function<void()>, std::function<bool()>>> stages{
        {"BuildPrism",
         {[&] {
            s.Radius = 999999;  // a mesh to build anew
            BuildPrism(s, &stopped);
          },
          [&] { return s.RunStarts.empty() && s.Vertices.empty(); }}},
        {"ComputeNormals", {[&] { ComputeNormals(s, &stopped); }, [&] { return s.Normals.empty(); }}},
        {"ProjectPoints",
         {[&] {
            s.Projected = {};  // points never projected
            ProjectPoints(s, &stopped);
          },
          [&] { return s.Projected.empty(); }}},
        {"FitToImage", {[&] { FitToImage(s, &stopped); }, [&] { return s.Projected == before.Projected; }}},
        {"DrawPrism",
         {[&] { DrawPrism(s, sink, FaceStyle{}, &stopped); }, [&] { return sink.polygons.empty(); }}},
    };
    const auto& [run, wroteNothing] = stages.at(stage);
    QVERIFY_THROWS_EXCEPTION(FrameCancelled, run());
    QVERIFY(wroteNothing());
  }
};

QTEST_APPLESS_MAIN(CancelledStageTest)
#include "cancelled_stage_test.moc"
