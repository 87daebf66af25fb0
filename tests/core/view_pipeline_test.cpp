// Projection, fitting and the view direction, against worked figures.

#include <QTest>

#include <cmath>

#include "prism_mesh.h"
#include "view_pipeline.h"

using namespace tolmek;

namespace {

PrismState Projected(std::int32_t sides, std::int32_t radius, std::int32_t height, std::int32_t azimuth,
                     std::int32_t elevation) {
  PrismState s;
  s.SideCount = sides;
  s.Radius = radius;
  s.PrismHeight = height;
  s.AzimuthDeg = azimuth;
  s.ElevationDeg = elevation;
  BuildPrism(s);
  ConvertViewAngles(s);
  ProjectPoints(s);
  return s;
}

}  // namespace

class ViewPipelineTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultViewProjectedAndCentred() {
    const PrismState s = Projected(4, 50, 150, 0, 30);
    QCOMPARE(s.DrawScale, 1.0);
    const std::vector<Point2> expected{{294, 175}, {244, 150}, {194, 175}, {244, 200}, {294, 305},
                                       {244, 280}, {194, 305}, {244, 330}, {244, 175}, {244, 305}};
    QCOMPARE(s.Projected, expected);
  }

  void defaultViewDirection() {
    const PrismState s = Projected(4, 50, 150, 0, 30);
    QCOMPARE(s.Azimuth, 0.0);
    QCOMPARE(s.Elevation, static_cast<double>(30.0L * 3.1415926535897932385L / 180.0L));
    QCOMPARE(s.ViewDir.x, static_cast<double>(std::cos(static_cast<long double>(s.Elevation))));
    QCOMPARE(s.ViewDir.y, 0.0);
    QCOMPARE(s.ViewDir.z, static_cast<double>(std::sin(static_cast<long double>(s.Elevation))));
    QVERIFY(std::fabs(s.ViewDir.x - std::sqrt(3.0) / 2) < 1e-15);
    QVERIFY(std::fabs(s.ViewDir.z - 0.5) < 1e-15);
  }

  void defaultViewFacingDots() {
    const PrismState s = Projected(4, 50, 150, 0, 30);
    for (int i = 0; i < 4; ++i) QCOMPARE(FacingDot(s.Normals[i], s.ViewDir), 0.0);
    for (int i = 4; i < 8; ++i) QVERIFY(std::fabs(FacingDot(s.Normals[i], s.ViewDir) - 1250) < 1e-9);
    QVERIFY(std::fabs(FacingDot(s.Normals[8], s.ViewDir) - 6495.19052838329) < 1e-9);
    QVERIFY(std::fabs(FacingDot(s.Normals[11], s.ViewDir) + 6495.19052838329) < 1e-9);
    QVERIFY(IsFaceVisible(0.0));
    QVERIFY(!IsFaceVisible(-1e-300));
  }

  // z * cos E lies just inside 37.5 because Elevation is the double nearest
  // 60 degrees; a double evaluation rounds the other way.
  void elevation60RoundsInward() {
    const PrismState s = Projected(4, 50, 150, 0, 60);
    QCOMPARE(s.DrawScale, 1.0);
    QCOMPARE(s.Projected[0].v - kAreaHeight / 2, std::int64_t{-37});
    QCOMPARE(s.Projected[4].v - kAreaHeight / 2, std::int64_t{37});
  }

  void drawScaleRule_data() {
    QTest::addColumn<double>("kx");
    QTest::addColumn<double>("ky");
    QTest::addColumn<double>("expected");
    QTest::newRow("fits") << 4.39 << 2.39 << 1.0;
    QTest::newRow("only too tall is not shrunk") << 4.39 << 0.4 << 1.0;
    QTest::newRow("only too wide shrinks to width") << 0.5 << 2.0 << 0.5;
    QTest::newRow("both, width factor larger") << 0.73 << 0.55 << 0.73;
    QTest::newRow("both, height factor larger") << 0.3 << 0.6 << 0.6;
    QTest::newRow("width exactly 1 counts as too wide") << 1.0 << 3.0 << 1.0;
    QTest::newRow("both exactly 1") << 1.0 << 1.0 << 1.0;
  }
  void drawScaleRule() {
    QFETCH(double, kx);
    QFETCH(double, ky);
    QFETCH(double, expected);
    QCOMPARE(ChooseDrawScale(kx, ky), expected);
  }

  void drawScaleExamples_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("expected");
    QTest::newRow("too large both ways: width factor") << 6 << 300 << 600 << static_cast<double>(439.0L / 600);
    QTest::newRow("too tall only: unscaled") << 4 << 50 << 1000 << 1.0;
  }
  void drawScaleExamples() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    QFETCH(int, height);
    QFETCH(double, expected);
    QCOMPARE(Projected(sides, radius, height, 0, 30).DrawScale, expected);
  }

  void zeroSpanCountsAsOne() {
    PrismState s;
    s.Projected = {{5, -3}, {5, -3}};
    FitToImage(s);
    QCOMPARE(s.DrawScale, 1.0);
    QCOMPARE(s.Projected[0], (Point2{249, 237}));
  }

  // A view straight down the axis: every ring vertex keeps its model position.
  void lookingDownTheAxis() {
    const PrismState s = Projected(4, 50, 150, 0, 90);
    QCOMPARE(s.Projected[0], (Point2{244 + 50, 240}));
    QCOMPARE(s.Projected[1], (Point2{244, 240 - 50}));
    QVERIFY(std::fabs(s.ViewDir.z - 1) < 1e-18);
  }

  void anglesAnywhereInRange_data() {
    QTest::addColumn<int>("azimuth");
    QTest::addColumn<int>("elevation");
    QTest::newRow("minimum") << int(-2147483647 - 1) << int(-2147483647 - 1);
    QTest::newRow("maximum") << 2147483647 << 2147483647;
  }
  void anglesAnywhereInRange() {
    QFETCH(int, azimuth);
    QFETCH(int, elevation);
    const PrismState s = Projected(4, 50, 150, azimuth, elevation);
    QVERIFY(std::isfinite(s.ViewDir.x) && std::isfinite(s.ViewDir.y) && std::isfinite(s.ViewDir.z));
    QVERIFY(s.DrawScale > 0 && s.DrawScale <= 1);
  }

  void fullTurnsDrawTheSamePicture() {
    QCOMPARE(Projected(4, 50, 150, 360, 390).Projected, Projected(4, 50, 150, 0, 30).Projected);
  }

  // Radius and height at 2^31 - 1: projections leave the 32-bit range before
  // scaling; the larger factor fits one direction exactly, the drawing stays
  // centred and nothing wraps.
  void extremeSizesShrinkWithoutWrapping() {
    const PrismState s = Projected(4, 2147483647, 2147483647, 0, 30);
    QVERIFY(s.DrawScale < 1e-6);
    std::int64_t minU = s.Projected[0].u, maxU = minU, minV = s.Projected[0].v, maxV = minV;
    for (const Point2& p : s.Projected) {
      minU = std::min(minU, p.u);
      maxU = std::max(maxU, p.u);
      minV = std::min(minV, p.v);
      maxV = std::max(maxV, p.v);
    }
    QVERIFY(std::min(std::abs(maxU - minU - 439), std::abs(maxV - minV - 431)) <= 1);
    QVERIFY(maxU - minU < 500 && maxV - minV < 500);
    QCOMPARE(s.Projected[8].u, std::int64_t{244});  // the axis stays on the area's centre
  }
};

QTEST_APPLESS_MAIN(ViewPipelineTest)
#include "view_pipeline_test.moc"
