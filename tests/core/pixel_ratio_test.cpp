// The drawing at a screen's device pixels: what the area, a vertex and the
// outline become at a ratio, worked out by hand from the rule in pixel_ratio.h.

#include <QTest>

#include <cmath>

#include "pixel_ratio.h"
#include "prism_mesh.h"
#include "view_pipeline.h"

using namespace tolmek;

namespace {

// The default prism (4 sides, radius 50, height 150) projected at ratio.
PrismState Projected(double ratio, std::int32_t elevation) {
  PrismState s;
  s.Radius = 50;
  s.PrismHeight = 150;
  s.ElevationDeg = elevation;
  s.PixelRatio = ratio;
  BuildPrism(s);
  ConvertViewAngles(s);
  ProjectPoints(s);
  return s;
}

}  // namespace

class PixelRatioTest : public QObject {
  Q_OBJECT

 private slots:
  // Vertex 0 of the default prism is (0, 50, -75); at azimuth 0 and elevation
  // 30 it projects to u = 50 and v = -75 cos 30 = -64.9519..., which lands at
  // Round(s u) + Round(244 s) and Round(s v) + Round(240 s), that is canvas y
  // = height - v. At 1.5 the 1x pixel enlarged would be v = -97.5; the device
  // pixel is -97.
  void ruleAtEachRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("width");   // ceil(489 s)
    QTest::addColumn<int>("height");  // ceil(481 s)
    QTest::addColumn<int>("pen1");    // Round(s), halves to even
    QTest::addColumn<int>("pen3");
    QTest::addColumn<int>("pen6");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::newRow("1") << 1.0 << 489 << 481 << 1 << 3 << 6 << qint64{294} << qint64{481 - 175};
    // 611.25 and 601.25 rounded up; 62.5 and 7.5 go to the even 62 and 8.
    QTest::newRow("1.25") << 1.25 << 612 << 602 << 1 << 4 << 8 << qint64{62 + 305} << qint64{602 - (-81 + 300)};
    // 4.5 goes to 4.
    QTest::newRow("1.5") << 1.5 << 734 << 722 << 2 << 4 << 9 << qint64{75 + 366} << qint64{722 - (-97 + 360)};
    QTest::newRow("2") << 2.0 << 978 << 962 << 2 << 6 << 12 << qint64{100 + 488} << qint64{962 - (-130 + 480)};
  }
  void ruleAtEachRatio() {
    QFETCH(double, ratio);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pen1);
    QFETCH(int, pen3);
    QFETCH(int, pen6);
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    const DeviceArea area = AreaAt(ratio);
    QCOMPARE(area.width, width);
    QCOMPARE(area.height, height);
    QCOMPARE(PenAt(ratio, 1), pen1);
    QCOMPARE(PenAt(ratio, 3), pen3);
    QCOMPARE(PenAt(ratio, 6), pen6);
    const PrismState s = Projected(ratio, 30);
    QCOMPARE(s.DrawScale, 1.0);  // it fits, at every ratio
    QCOMPARE(s.Projected[0].u, x);
    QCOMPARE(area.height - s.Projected[0].v, y);
  }

  // At elevation 60, -75 cos 60 lies just inside -37.5 (Elevation is the
  // double nearest to 60 pi / 180): 1x rounds it to -37, and doubling that
  // pixel would give -74; at 2 the vertex lands where -74.99999... does.
  void vertexLandsOnItsOwnDevicePixel() {
    QCOMPARE(Projected(1, 60).Projected[0].v, qint64{-37 + 240});
    QCOMPARE(Projected(2, 60).Projected[0].v, qint64{-75 + 480});
  }

  // A drawing too large for the area is shrunk into the same room at every
  // ratio: its spans and the room grow alike, so DrawScale is that of 1x but
  // for the rounding of the spans, a device pixel in some hundreds (6 sides,
  // radius 300, height 600: both kx and ky are below 1).
  void fitKeepsTheRoomAtEveryRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
  }
  void fitKeepsTheRoomAtEveryRatio() {
    QFETCH(double, ratio);
    const auto scaleAt = [](double r) {
      PrismState s;
      s.SideCount = 6;
      s.Radius = 300;
      s.PrismHeight = 600;
      s.PixelRatio = r;
      BuildPrism(s);
      ConvertViewAngles(s);
      ProjectPoints(s);
      return s.DrawScale;
    };
    const double at1 = scaleAt(1);
    QVERIFY(at1 < 1);
    QVERIFY2(std::abs(scaleAt(ratio) - at1) < at1 / 500, qPrintable(QString::number(scaleAt(ratio))));
  }
};

QTEST_APPLESS_MAIN(PixelRatioTest)
#include "pixel_ratio_test.moc"
