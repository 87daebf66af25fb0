// The projection in double arithmetic against the extended one it stands
// for: the same integers for ring points and centres of prisms from radius
// 20 to 2e9 and 4 to 10^7 sides, from views square to the axes, oblique,
// after many ticks, and ones that put coordinates on half-integers; at a
// device pixel ratio of 1 and of the screens scaled up to 4.

#include <QTest>

#include <climits>
#include <cmath>
#include <vector>

#include "extended.h"
#include "pair_projection.h"
#include "point_printing.h"
#include "prism_ring.h"

using namespace tolmek;

namespace {

// Ring points of n sides on radius at z: all of them for a small n, else
// an even spread and the points around each quarter turn (0 or 1 in a
// coordinate there); then the centre (0, 0, z).
std::vector<Point3> RingSample(std::int32_t n, std::int32_t radius, std::int32_t z) {
  constexpr std::int32_t kSpread = 2048;
  std::vector<std::int32_t> indices;
  for (std::int32_t k = 0; k < std::min(n, kSpread); ++k)
    indices.push_back(static_cast<std::int32_t>(std::int64_t{k} * n / std::min(n, kSpread)));
  for (std::int64_t quarter = 0; quarter < 4; ++quarter) {
    for (std::int64_t i = quarter * n / 4 - 2; i <= quarter * n / 4 + 2; ++i)
      if (i >= 0 && i < n) indices.push_back(static_cast<std::int32_t>(i));
  }
  std::vector<Point3> points;
  const double sigma = SectorAngle(n);
  for (const std::int32_t i : indices) {
    const RingOffset offset = ExtendedRingOffset(i, sigma, radius);
    points.push_back({static_cast<std::int32_t>(offset.x), static_cast<std::int32_t>(offset.y), z});
  }
  points.push_back({0, 0, z});
  return points;
}

// Whether an unrounded coordinate lies within 2^-20 of a half-integer.
bool NearHalf(Extended value) { return std::fabs(value - std::floor(value) - 0.5L) < 0x1p-20L; }

// Degrees: square to the axes, oblique, 30 and 60 (a sine or cosine of one
// half, so odd coordinates land next to half-integers), and the angles of
// many ticks.
const std::vector<std::int32_t> kAngles{0,   30,  45,  60,        90,          120,      180,     240,
                                        270, 330, 359, 123456789, INT_MAX - 6, INT_MAX, INT_MIN};

// A point and a view, for a failure's message.
QString PointAndView(const Point3& p, std::int32_t azimuth, std::int32_t elevation, double ratio) {
  return QString("(%1, %2, %3) at azimuth %4, elevation %5, ratio %6")
      .arg(p.x)
      .arg(p.y)
      .arg(p.z)
      .arg(azimuth)
      .arg(elevation)
      .arg(ratio);
}

}  // namespace

Q_DECLARE_METATYPE(tolmek::Point3)
Q_DECLARE_METATYPE(tolmek::ProjectedPair)

class PairProjectionTest : public QObject {
  Q_OBJECT

 private slots:
  void sameIntegersAsExtended_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("height");
    QTest::newRow("default prism") << 4 << 50 << 150;
    QTest::newRow("6 sides, odd radius") << 6 << 21 << 151;
    QTest::newRow("radius 20, many sides") << 1000 << 20 << 150;
    QTest::newRow("radius 1000") << 12000 << 1001 << 300;
    QTest::newRow("a million on a million") << 1000000 << 1000001 << 150;
    QTest::newRow("ten million on ten million") << 10000000 << 9999999 << 151;
    QTest::newRow("radius 2e9, 4 sides") << 4 << 2000000001 << 2147483647;
    QTest::newRow("radius 2e9, ten million sides") << 10000000 << 1999999999 << 150;
    QTest::newRow("largest values") << INT_MAX << INT_MAX << INT_MAX;
  }
  void sameIntegersAsExtended() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    QFETCH(int, height);
    const std::vector<Point3> points = RingSample(sides, radius, -(height / 2));
    const std::int32_t zAbove = height / 2;
    int nearHalves = 0;
    // The screens' device pixel ratios: 1 and the scalings desktops offer.
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 4.0}) {
      for (const std::int32_t azimuth : kAngles) {
        for (const std::int32_t elevation : kAngles) {
          const PairProjection projection(DegreesToRadians(azimuth), DegreesToRadians(elevation), ratio);
          const Extended a = DegreesToRadians(azimuth), e = DegreesToRadians(elevation), r = ratio;
          for (const Point3& p : points) {
            const ProjectedPair fast = projection(p, zAbove), exact = projection.Exact(p, zAbove);
            if (fast == exact) {
              const Extended x = p.x, y = p.y;
              nearHalves += NearHalf(r * (y * std::cos(a) - x * std::sin(a))) +
                            NearHalf(r * (p.z * std::cos(e) - (x * std::cos(a) + y * std::sin(a)) * std::sin(e)));
              continue;
            }
            QFAIL(qPrintable(PointAndView(p, azimuth, elevation, ratio)));
          }
        }
      }
    }
    // Every row has odd coordinates, which 30 and 60 degrees put next to a
    // half-integer: the cases the double values cannot decide occur.
    QVERIFY(nearHalves > 0);
  }

  // Four pairs at a time, on the widest vector instructions and on the
  // baseline: the integers of Exact and the extent of them all, for every
  // sample (groups of four where one lane falls back among them) and for
  // the counts that leave one to three pairs over; with no outputs, the
  // same extent.
  void pairsAtOnceGiveTheSameIntegers_data() { sameIntegersAsExtended_data(); }
  void pairsAtOnceGiveTheSameIntegers() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    QFETCH(int, height);
    const std::vector<Point3> below = RingSample(sides, radius, -(height / 2));
    const std::int32_t zAbove = height / 2;
    for (const lanes::Instructions use : {lanes::Instructions::Best, lanes::Instructions::Baseline}) {
      for (const std::int32_t azimuth : kAngles) {
        for (const std::int32_t elevation : kAngles) {
          const PairProjection projection(DegreesToRadians(azimuth), DegreesToRadians(elevation), 1.5);
          for (const std::size_t count : {below.size(), std::size_t{5}, std::size_t{3}}) {
            std::vector<Point2> outBelow(count), outAbove(count);
            ProjectedExtent extent, extentOnly, expected;
            projection.ProjectPairs(below.data(), zAbove, count, outBelow.data(), outAbove.data(), extent, use);
            projection.ProjectPairs(below.data(), zAbove, count, nullptr, nullptr, extentOnly, use);
            for (std::size_t k = 0; k < count; ++k) {
              const ProjectedPair exact = projection.Exact(below[k], zAbove);
              QCOMPARE(outBelow[k], (Point2{exact.u, exact.vBelow}));
              QCOMPARE(outAbove[k], (Point2{exact.u, exact.vAbove}));
              expected.Add(exact.u, exact.vBelow);
              expected.Add(exact.u, exact.vAbove);
            }
            for (const ProjectedExtent& got : {extent, extentOnly}) {
              QCOMPARE(got.minU, expected.minU);
              QCOMPARE(got.maxU, expected.maxU);
              QCOMPARE(got.minV, expected.minV);
              QCOMPARE(got.maxV, expected.maxV);
            }
          }
        }
      }
    }
  }

  // A box's bounds hold Exact's integers for its corners and for the points
  // it was made around: boxes of one point (next to half-integers too,
  // where the bounds may differ by one but by no more) and boxes around
  // neighbouring samples.
  void boundsHoldEveryPointOfTheBox_data() { sameIntegersAsExtended_data(); }
  void boundsHoldEveryPointOfTheBox() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    QFETCH(int, height);
    const std::vector<Point3> points = RingSample(sides, radius, -(height / 2));
    const std::int32_t zAbove = height / 2;
    const auto within = [](const ProjectedPair& p, const ProjectedBounds& b) {
      return b.lo.u <= p.u && p.u <= b.hi.u && b.lo.vBelow <= p.vBelow && p.vBelow <= b.hi.vBelow &&
             b.lo.vAbove <= p.vAbove && p.vAbove <= b.hi.vAbove;
    };
    for (const double ratio : {1.0, 1.5, 4.0}) {
      for (const std::int32_t azimuth : kAngles) {
        for (const std::int32_t elevation : kAngles) {
          const PairProjection projection(DegreesToRadians(azimuth), DegreesToRadians(elevation), ratio);
          for (std::size_t k = 0; k < points.size(); ++k) {
            const Point3 p = points[k], q = points[(k + 1) % points.size()];
            const PointBox one = PointBox::Around(p);
            const ProjectedBounds b = projection.Bounds(one, zAbove);
            const bool tight = b.hi.u - b.lo.u <= 1 && b.hi.vBelow - b.lo.vBelow <= 1 && b.hi.vAbove - b.lo.vAbove <= 1;
            if (!within(projection.Exact(p, zAbove), b) || !tight) {
              QFAIL(qPrintable(PointAndView(p, azimuth, elevation, ratio)));
            }
            PointBox around = one;
            around.Add({q.x, q.y, p.z});
            const ProjectedBounds wide = projection.Bounds(around, zAbove);
            for (const Point3& corner : {p, q, Point3{around.minX, around.maxY, p.z},
                                         Point3{around.maxX, around.minY, p.z}}) {
              if (!within(projection.Exact(corner, zAbove), wide)) {
                QFAIL(qPrintable(PointAndView(corner, azimuth, elevation, ratio)));
              }
            }
          }
        }
      }
    }
  }

  // The reference is the model's formula: the worked default view, where
  // z cos E lies just inside 37.5 because the elevation is the double
  // nearest 60 degrees, and a view square to the axes.
  void exactFollowsTheModel_data() {
    QTest::addColumn<int>("azimuth");
    QTest::addColumn<int>("elevation");
    QTest::addColumn<Point3>("point");
    QTest::addColumn<int>("zAbove");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<ProjectedPair>("expected");
    QTest::newRow("default view, vertex 0") << 0 << 30 << Point3{0, 50, -75} << 75 << 1.0
                                            << ProjectedPair{50, -65, 65};
    QTest::newRow("elevation 60 rounds inward") << 0 << 60 << Point3{0, 50, -75} << 75 << 1.0
                                                << ProjectedPair{50, -37, 37};
    // At twice the resolution the same point rounds once, at -74.99...: not
    // the 1x pixel doubled (-74).
    QTest::newRow("elevation 60 at ratio 2") << 0 << 60 << Point3{0, 50, -75} << 75 << 2.0
                                             << ProjectedPair{100, -75, 75};
    // cos 90 and cos 270 degrees are not quite 0; what they add rounds away.
    QTest::newRow("square to the axes") << 90 << 270 << Point3{50, 0, -75} << 75 << 1.0
                                        << ProjectedPair{-50, 0, 0};
  }
  void exactFollowsTheModel() {
    QFETCH(int, azimuth);
    QFETCH(int, elevation);
    QFETCH(Point3, point);
    QFETCH(int, zAbove);
    QFETCH(double, ratio);
    QFETCH(ProjectedPair, expected);
    const PairProjection projection(DegreesToRadians(azimuth), DegreesToRadians(elevation), ratio);
    QCOMPARE(projection.Exact(point, zAbove), expected);
    QCOMPARE(projection(point, zAbove), expected);
  }
};

QTEST_APPLESS_MAIN(PairProjectionTest)
#include "pair_projection_test.moc"
