// Projection, fitting and the view direction, against worked figures.

#include <QTest>

#include <algorithm>
#include <bit>
#include <random>
#include <cmath>
#include <cstdint>
#include <vector>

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

Q_DECLARE_METATYPE(tolmek::Vector3)
Q_DECLARE_METATYPE(tolmek::Point2)

class ViewPipelineTest : public QObject {
  Q_OBJECT

 private slots:
  // The visibility test decides most signs in double arithmetic; it must agree
  // with the sign of the extended dot product everywhere, near-cancelling
  // normals (sums within a few units of the last place of 0) included.
  void visibilityAgreesWithExtendedDot() {
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> angle(-7, 7);
    std::uniform_int_distribution<std::int64_t> component(-(std::int64_t{1} << 62), std::int64_t{1} << 62);
    PrismState s;
    int undecidedByDouble = 0;
    for (int trial = 0; trial < 200000; ++trial) {
      s.Azimuth = angle(random);
      s.Elevation = angle(random);
      ComputeViewDirection(s);
      const double nx = static_cast<double>(component(random) >> (trial % 60));
      const double ny = static_cast<double>(component(random) >> (trial % 60));
      // Every other trial: a z that nearly cancels the rest of the sum.
      const double nz = trial % 2 == 0 ? static_cast<double>(component(random))
                                       : std::nearbyint(-(nx * s.ViewDir.x + ny * s.ViewDir.y) / s.ViewDir.z) +
                                             static_cast<double>(trial % 5 - 2);
      const Vector3 normal{nx, ny, nz};
      const double dot = FacingDot(normal, s.ViewDir);
      if (std::fabs(dot) < 1) ++undecidedByDouble;
      QCOMPARE(IsFaceVisible(normal, s.ViewDir), !(dot < 0));
    }
    QVERIFY(undecidedByDouble > 0);  // the near-cancelling cases really occur
  }

  // A box of normals passed over as facing away holds no visible normal:
  // boxes of 64 nearly parallel normals close to the edge-on plane, some
  // within a few roundings of it, some sitting across it.
  void boxFacingAwayHoldsNoVisibleNormal() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> angle(-7, 7);
    std::uniform_int_distribution<std::int64_t> component(-(std::int64_t{1} << 62), std::int64_t{1} << 62);
    std::uniform_int_distribution<int> exponent(-1, 40), lowestNudge(-1, 3), moreNudge(0, 30);
    PrismState s;
    int away = 0, asked = 0;
    for (int trial = 0; trial < 20000; ++trial) {
      s.Azimuth = angle(random);
      s.Elevation = angle(random);
      ComputeViewDirection(s);
      const int shift = trial % 60;
      const double baseX = static_cast<double>(component(random) >> shift);
      const double baseY = static_cast<double>(component(random) >> shift);
      // How far the normals spread around the base (every other trial not
      // at all), and the unit by which they are turned away from the
      // edge-on plane.
      const int spread = trial % 4 < 2 ? -1 : exponent(random), nudge = exponent(random);
      const int lowest = lowestNudge(random);
      const auto around = [&](double base) {
        return spread < 0 ? base : base + std::ldexp(static_cast<double>(component(random) >> 52), spread - shift);
      };
      std::vector<Vector3> normals;
      for (int k = 0; k < 64; ++k) {
        const double nx = around(baseX), ny = around(baseY);
        const double edgeOnZ = std::nearbyint(-(nx * s.ViewDir.x + ny * s.ViewDir.y) / s.ViewDir.z);
        const double turn = std::ldexp(lowest + moreNudge(random), nudge - shift);
        normals.push_back({nx, ny, s.ViewDir.z > 0 ? edgeOnZ - turn : edgeOnZ + turn});
      }
      VectorBox box = VectorBox::Around(normals[0]);
      for (const Vector3& n : normals) box.Add(n);
      if (!NoneVisible(box, s.ViewDir)) {
        ++asked;
        continue;
      }
      ++away;
      for (const Vector3& n : normals) QVERIFY(!IsFaceVisible(n, s.ViewDir));
    }
    QVERIFY(away > 0 && asked > 0);  // both answers really occur
  }

  // Boxes with a plain answer: well away, holding a facing or a zero normal,
  // lying in the edge-on plane.
  void noneVisibleBoxes_data() {
    QTest::addColumn<Vector3>("lo");
    QTest::addColumn<Vector3>("hi");
    QTest::addColumn<bool>("noneVisible");
    QTest::newRow("all turned away") << Vector3{-5, -3e9, -7} << Vector3{4, -1e9, 7} << true;
    QTest::newRow("one corner faces") << Vector3{-5, -3e9, -7} << Vector3{4, 1, 7} << false;
    QTest::newRow("a zero normal inside") << Vector3{-5, -3e9, 0} << Vector3{0, 0, 7} << false;
    QTest::newRow("edge-on") << Vector3{-5, 0, -7} << Vector3{4, 0, 7} << false;
    QTest::newRow("one normal, barely away") << Vector3{0, -1, 0} << Vector3{0, -1, 0} << true;
  }
  void noneVisibleBoxes() {
    QFETCH(Vector3, lo);
    QFETCH(Vector3, hi);
    QFETCH(bool, noneVisible);
    QCOMPARE(NoneVisible(VectorBox{lo, hi}, Vector3{0, 1, 0}), noneVisible);
  }

  // Projected points after fitting, worked by hand (index, u, v), and the
  // scale the fit chose.
  void projectedPoints_data() {
    QTest::addColumn<QList<int>>("prism");  // sides, radius, height, azimuth, elevation
    QTest::addColumn<QList<Point2>>("points");  // u and v of the vertices listed in indices
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<double>("scale");
    const QList<Point2> worked{{294, 175}, {244, 150}, {194, 175}, {244, 200}, {294, 305},
                               {244, 280}, {194, 305}, {244, 330}, {244, 175}, {244, 305}};
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("the default view, centred") << QList<int>{4, 50, 150, 0, 30} << worked << all << 1.0;
    QTest::newRow("full turns are the same view") << QList<int>{4, 50, 150, 360, 390} << worked << all << 1.0;
    // z cos E lies just inside 37.5 because Elevation is the double nearest 60
    // degrees; a double evaluation rounds the other way.
    QTest::newRow("elevation 60 rounds inward")
        << QList<int>{4, 50, 150, 0, 60} << QList<Point2>{{294, 240 - 37}, {294, 240 + 37}} << QList<int>{0, 4}
        << 1.0;
    // Straight down the axis every ring vertex keeps its model position.
    QTest::newRow("looking down the axis")
        << QList<int>{4, 50, 150, 0, 90} << QList<Point2>{{244 + 50, 240}, {244, 240 - 50}} << QList<int>{0, 1}
        << 1.0;
    // The bottom centre, 300 cos 30 = 259.8 below the middle, rounds to 260,
    // then shrinks to 260 * 439 / 600 = 190.2.
    QTest::newRow("too large both ways: width factor")
        << QList<int>{6, 300, 600, 0, 30} << QList<Point2>{{244, 240 - 190}} << QList<int>{12}
        << static_cast<double>(439.0L / 600);
    // The top centre, 500 cos 30 = 433.0 above the middle, leaves the area.
    QTest::newRow("too tall only: unscaled")
        << QList<int>{4, 50, 1000, 0, 30} << QList<Point2>{{244, 240 + 433}} << QList<int>{9} << 1.0;
  }
  void projectedPoints() {
    QFETCH(QList<int>, prism);
    QFETCH(QList<Point2>, points);
    QFETCH(QList<int>, indices);
    QFETCH(double, scale);
    const PrismState s = Projected(prism[0], prism[1], prism[2], prism[3], prism[4]);
    QCOMPARE(s.DrawScale, scale);
    if (indices.size() == 10) QCOMPARE(s.Projected.size(), std::size_t(10));
    for (int i = 0; i < indices.size(); ++i) QCOMPARE(s.Projected.at(indices[i]), points[i]);
  }

  // Worked by hand: Elevation is the double nearest pi/6 (just above it), and
  // its extended cosine and sine round to the doubles nearest sqrt(3)/2 and 1/2.
  void defaultViewDirection() {
    const PrismState s = Projected(4, 50, 150, 0, 30);
    QCOMPARE(std::bit_cast<std::uint64_t>(s.Azimuth), std::bit_cast<std::uint64_t>(0.0));
    QCOMPARE(std::bit_cast<std::uint64_t>(s.Elevation), std::bit_cast<std::uint64_t>(0x1.0c152382d7366p-1));
    QCOMPARE(std::bit_cast<std::uint64_t>(s.ViewDir.x), std::bit_cast<std::uint64_t>(0x1.bb67ae8584caap-1));
    QCOMPARE(std::bit_cast<std::uint64_t>(s.ViewDir.y), std::bit_cast<std::uint64_t>(0.0));
    QCOMPARE(std::bit_cast<std::uint64_t>(s.ViewDir.z), std::bit_cast<std::uint64_t>(0.5));
  }

  void defaultViewFacingDots() {
    const PrismState s = Projected(4, 50, 150, 0, 30);
    const auto dot = [&](FaceGroup group, std::size_t r) { return FacingDot(RunNormal(s, group, r), s.ViewDir); };
    for (std::size_t r = 0; r < 4; ++r) QCOMPARE(dot(FaceGroup::BottomCap, r), 0.0);
    for (std::size_t r = 0; r < 4; ++r) QVERIFY(std::fabs(dot(FaceGroup::TopCap, r) - 1250) < 1e-9);
    QVERIFY(std::fabs(dot(FaceGroup::Side, 0) - 6495.19052838329) < 1e-9);
    QVERIFY(std::fabs(dot(FaceGroup::Side, 3) + 6495.19052838329) < 1e-9);
  }

  // A face is painted unless its dot product is negative, however slightly.
  void visibilityBoundary_data() {
    QTest::addColumn<Vector3>("normal");
    QTest::addColumn<bool>("visible");
    QTest::newRow("zero normal") << Vector3{0, 0, 0} << true;
    QTest::newRow("edge-on") << Vector3{1, 0, 0} << true;
    QTest::newRow("barely towards") << Vector3{0, 0, 1} << true;
    QTest::newRow("barely away") << Vector3{0, 0, -1} << false;
  }
  void visibilityBoundary() {
    QFETCH(Vector3, normal);
    QFETCH(bool, visible);
    QCOMPARE(IsFaceVisible(normal, Vector3{0, 1, 1e-300}), visible);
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
    // Each boundary row tells its boundary: the comparisons are strict.
    QTest::newRow("width just over 1 is unscaled") << std::nextafter(1.0, 2.0) << 0.5 << 1.0;
    QTest::newRow("width just under 1 shrinks") << std::nextafter(1.0, 0.0) << 3.0 << std::nextafter(1.0, 0.0);
    QTest::newRow("height exactly 1 counts as too tall") << 0.5 << 1.0 << 1.0;
    QTest::newRow("height just over 1 is not too tall") << 0.5 << std::nextafter(1.0, 2.0) << 0.5;
  }
  void drawScaleRule() {
    QFETCH(double, kx);
    QFETCH(double, ky);
    QFETCH(double, expected);
    QCOMPARE(ChooseDrawScale(kx, ky), expected);
  }

  void zeroSpanCountsAsOne() {
    PrismState s;
    s.Projected = {{5, -3}, {5, -3}};
    FitToImage(s);
    QCOMPARE(s.DrawScale, 1.0);
    QCOMPARE(s.Projected[0], (Point2{249, 237}));
  }

  // The extreme angles are angles like any other: the picture and the view
  // direction are the ones of the same angle taken modulo 360 (the radians
  // differ by far less than a pixel at this size).
  void anglesAnywhereInRange_data() {
    QTest::addColumn<int>("azimuth");
    QTest::addColumn<int>("elevation");
    QTest::addColumn<int>("azimuthMod360");
    QTest::addColumn<int>("elevationMod360");
    QTest::newRow("minimum") << int(-2147483647 - 1) << int(-2147483647 - 1) << 232 << 232;
    QTest::newRow("maximum") << 2147483647 << 2147483647 << 127 << 127;
    QTest::newRow("mixed") << 2147483647 << int(-2147483647 - 1) << 127 << 232;
  }
  void anglesAnywhereInRange() {
    QFETCH(int, azimuth);
    QFETCH(int, elevation);
    QFETCH(int, azimuthMod360);
    QFETCH(int, elevationMod360);
    const PrismState s = Projected(4, 50, 150, azimuth, elevation);
    const PrismState reduced = Projected(4, 50, 150, azimuthMod360, elevationMod360);
    QCOMPARE(s.Projected, reduced.Projected);
    QVERIFY(std::fabs(s.ViewDir.x - reduced.ViewDir.x) < 1e-6);
    QVERIFY(std::fabs(s.ViewDir.y - reduced.ViewDir.y) < 1e-6);
    QVERIFY(std::fabs(s.ViewDir.z - reduced.ViewDir.z) < 1e-6);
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
