// The run path against the plain one, face by face: the full mesh the runs
// stand for, its projection and the polygons painted, on radii whose rings
// have long runs, short runs and none, and many runs to a pixel, from every
// view of a coarse grid.

#include <QTest>

#include "expanded_mesh.h"
#include "plain_pipeline.h"

using namespace tolmek;

class RunPathTest : public QObject {
  Q_OBJECT

 private slots:
  void sameMeshViewAndPolygons_data() {
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("sides");
    // How many ring points a run holds on average, at least and at most.
    QTest::addColumn<double>("fewestPerRun");
    QTest::addColumn<double>("mostPerRun");
    QTest::newRow("radius 20, long runs") << 20 << 5000 << 25.0 << 1e9;
    QTest::newRow("radius 50, long runs") << 50 << 5000 << 10.0 << 1e9;
    QTest::newRow("radius 1000, short runs") << 1000 << 12000 << 1.4 << 5.0;
    QTest::newRow("radius 1000000, no runs") << 1000000 << 5000 << 1.0 << 1.0;
    // 64 runs span about a quarter of a pixel: most land on one.
    QTest::newRow("radius 100000, runs of a box on one pixel") << 100000 << 400000 << 1.0 << 1.5;
  }
  void sameMeshViewAndPolygons() {
    QFETCH(int, radius);
    QFETCH(int, sides);
    QFETCH(double, fewestPerRun);
    QFETCH(double, mostPerRun);
    PrismInputs inputs;
    inputs.Radius = radius;
    inputs.SideCount = sides;
    inputs.PrismHeight = 150;
    PrismState runs;
    static_cast<PrismInputs&>(runs) = inputs;
    BuildPrism(runs);
    const double perRun = static_cast<double>(sides) / static_cast<double>(runs.RunStarts.size());
    QVERIFY2(perRun >= fewestPerRun && perRun <= mostPerRun, qPrintable(QString::number(perRun)));

    plain::Prism prism = plain::Build(inputs);
    const ExpandedMesh mesh = Expand(runs);
    QVERIFY(mesh.vertices == std::vector<Point3>(prism.view.Vertices.begin(), prism.view.Vertices.end()));
    QVERIFY(mesh.faces == prism.faces);
    QVERIFY(mesh.normals == prism.normals);

    const FaceStyle style{MakeColour(200, 40, 90), 2};
    for (int azimuth = 0; azimuth < 360; azimuth += 45) {
      for (int elevation = -90; elevation < 270; elevation += 45) {
        runs.AzimuthDeg = azimuth;
        runs.ElevationDeg = elevation;
        const char* differs = plain::Disagreement(runs, prism, style);
        QVERIFY2(!differs, qPrintable(QString("%1 at %2 %3").arg(differs).arg(azimuth).arg(elevation)));
      }
    }
  }
};

QTEST_APPLESS_MAIN(RunPathTest)
#include "run_path_test.moc"
