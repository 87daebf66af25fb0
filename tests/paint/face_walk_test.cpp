// The face walk of DrawPrism, which takes each block of faces landing on the
// same pixels at once, against the plain path that walks all 3n faces: the
// same polygons in the same order (the plain path's repeats aside, which
// change no pixel), and the same projection, for prisms whose fitted rings
// hold long blocks and short ones, seen square to the axes, obliquely and
// after many ticks; with the top faces' common turn known and not.

#include <QTest>

#include <climits>

#include "plain_pipeline.h"

using namespace tolmek;

class FaceWalkTest : public QObject {
  Q_OBJECT

 private slots:
  void samePolygonsAsFaceByFace_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("height");
    QTest::newRow("default prism") << 4 << 50 << 150;
    QTest::newRow("radius 20, runs of many ring points") << 20000 << 20 << 150;
    QTest::newRow("radius 1001, short runs") << 12000 << 1001 << 151;
    QTest::newRow("radius 1e6, distinct points") << 40000 << 1000000 << 150;
    QTest::newRow("radius 2e9, distinct points") << 40000 << 2000000000 << 150;
    QTest::newRow("radius 2e9, as tall") << 20000 << 2000000000 << 2000000000;
  }
  void samePolygonsAsFaceByFace() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    QFETCH(int, height);
    PrismState runs;
    runs.SideCount = sides;
    runs.Radius = radius;
    runs.PrismHeight = height;
    BuildPrism(runs);
    plain::Prism prism = plain::Build(runs);
    const FaceStyle style{MakeColour(30, 140, 200), 3};
    // With the top faces' common turn, and without it: read normal by normal.
    for (const int facing : {runs.TopCapFacing, 0}) {
      runs.TopCapFacing = facing;
      for (const std::int32_t azimuth : {0, 90, 180, 270, 33, 200, 123456789}) {
        for (const std::int32_t elevation : {0, 90, 180, 270, 30, -45, INT_MAX}) {
          runs.AzimuthDeg = azimuth;
          runs.ElevationDeg = elevation;
          const char* differs = plain::Disagreement(runs, prism, style);
          QVERIFY2(!differs, qPrintable(QString("%1 at %2 %3, top facing %4")
                                            .arg(differs)
                                            .arg(azimuth)
                                            .arg(elevation)
                                            .arg(facing)));
        }
      }
    }
  }
};

QTEST_APPLESS_MAIN(FaceWalkTest)
#include "face_walk_test.moc"
