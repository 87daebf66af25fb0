// The fast ring against the extended-precision reference: identical integers
// for every vertex, the extended path taken rarely, and the double sine and
// cosine within the error bound the fast path relies on.

#include <QTest>

#include <cmath>
#include <vector>

#include "extended.h"
#include "frame_allocator.h"
#include "prism_ring.h"

using namespace tolmek;

namespace {

// What one comparison found.
struct Agreement {
  std::size_t vertices = 0;
  std::size_t mismatches = 0;
  std::size_t fallbacks = 0;
  double worstError = 0;  // |fast - extended| of a coordinate, in units of 2^-53 |radius|
};

// The error of the double values is measured on every this many vertices.
constexpr std::int32_t kErrorSample = 8;

// The ring point by point, expanded from its runs; adds to fallbacks the
// coordinates that took the extended path.
std::vector<Point3> Ring(std::int32_t n, std::int32_t radius, std::int32_t centreX, std::int32_t centreY,
                         std::int32_t z, std::size_t& fallbacks) {
  MeshInputs mesh;
  mesh.SideCount = n;
  mesh.Radius = radius;
  mesh.CentreX = centreX;
  mesh.CentreY = centreY;
  FrameArray<std::int32_t> starts;
  FrameArray<Point3> points;
  fallbacks += AppendRingRuns(mesh, z, starts, points);
  std::vector<Point3> ring;
  for (std::size_t r = 0; r < starts.size(); ++r) {
    const std::int32_t end = r + 1 < starts.size() ? starts[r + 1] : n;
    ring.insert(ring.end(), static_cast<std::size_t>(end - starts[r]), points[r]);
  }
  return ring;
}

void Compare(std::int32_t n, std::int32_t radius, Agreement& found) {
  const double sigma = SectorAngle(n);
  const std::vector<Point3> ring = Ring(n, radius, 0, 0, 0, found.fallbacks);
  if (ring.size() != static_cast<std::size_t>(n)) ++found.mismatches;
  found.vertices += static_cast<std::size_t>(n);
  const Extended r = radius;
  const Extended unit = std::ldexp(std::fabs(r), -53);
  for (std::int32_t i = 0; i < n && i < static_cast<std::int32_t>(ring.size()); ++i) {
    const RingOffset expected = ExtendedRingOffset(i, sigma, radius);
    if (ring[i].x != expected.x || ring[i].y != expected.y) ++found.mismatches;
    if (i % kErrorSample != 0) continue;
    const Extended phi = static_cast<Extended>(i) * sigma;
    const SinCos fast = RingSinCos(i, sigma);
    const double scaled = radius;
    const Extended errorSin = std::fabs(static_cast<Extended>(fast.sin * scaled) - std::sin(phi) * r);
    const Extended errorCos = std::fabs(static_cast<Extended>(fast.cos * scaled) - std::cos(phi) * r);
    found.worstError = std::max(found.worstError, static_cast<double>(std::max(errorSin, errorCos) / unit));
  }
}

// The error bound proved for the fast values, in units of 2^-53 |radius|.
constexpr double kProvedBound = 4.6;

void Report(const char* what, const Agreement& a) {
  qInfo("%s: %zu vertices, %zu extended fallbacks, worst error %.3f units (bound %.1f)", what, a.vertices,
        a.fallbacks, a.worstError, kProvedBound);
}

}  // namespace

class PrismRingTest : public QObject {
  Q_OBJECT

 private slots:
  // Every side count of a range at one radius: each from 3 to 2000, and
  // single large ones.
  void sideCountsAtRadius_data() {
    QTest::addColumn<int>("fromSides");
    QTest::addColumn<int>("toSides");
    QTest::addColumn<int>("radius");
    // Far fewer fallbacks than coordinates: a bound gone loose shows here. Odd
    // radii have exact half-integers (R sin 30 degrees for n divisible by 6 or
    // 12), about 8 coordinates for each such n, which must fall back.
    QTest::addColumn<int>("verticesPerFallback");
    for (int radius : {20, 21, 50, 99, 1000, 4097, 65535, 1000001, 123456789, 2147483646, 2147483647}) {
      QTest::newRow(QByteArray::number(radius).constData()) << 3 << 2000 << radius << 500;
    }
    for (int sides : {100000, 1000000}) {
      for (int radius : {21, 50, 2147483647}) {
        QTest::addRow("%d sides, radius %d", sides, radius) << sides << sides << radius << 10000;
      }
    }
  }
  void sideCountsAtRadius() {
    QFETCH(int, fromSides);
    QFETCH(int, toSides);
    QFETCH(int, radius);
    QFETCH(int, verticesPerFallback);
    Agreement found;
    for (std::int32_t n = fromSides; n <= toSides; ++n) Compare(n, radius, found);
    Report(QTest::currentDataTag(), found);
    QCOMPARE(found.mismatches, std::size_t{0});
    QVERIFY(found.worstError < kProvedBound);
    QVERIFY(found.fallbacks < found.vertices / static_cast<std::size_t>(verticesPerFallback));
  }

  // cos(sigma) * 21 for 6 sides lies just below 10.5; a double evaluation may
  // land on either side, so this one must take the extended path.
  void nearTieTakesExtendedPath() {
    std::size_t fallbacks = 0;
    QCOMPARE(Ring(6, 21, 0, 0, -75, fallbacks)[1], (Point3{18, 10, -75}));
    QVERIFY(fallbacks >= 1);
  }

  // The centre is added after rounding, in 64 bits, keeping the low 32 bits.
  void centreAndHeight() {
    std::size_t fallbacks = 0;
    const std::vector<Point3> ring = Ring(4, 2147483647, 1, -3, 9, fallbacks);
    QCOMPARE(ring[0], (Point3{1, 2147483644, 9}));
    QCOMPARE(ring[1], (Point3{-2147483648, -3, 9}));
  }
};

QTEST_APPLESS_MAIN(PrismRingTest)
#include "prism_ring_test.moc"
