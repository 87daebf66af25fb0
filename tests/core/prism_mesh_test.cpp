// The prism mesh: vertex ring, faces, normals, and the extended-precision
// rounding that decides single pixels.

#include <QTest>

#include <bit>
#include <cstdint>

#include <algorithm>

#include "errors.h"
#include "prism_mesh.h"
#include "view_pipeline.h"

using namespace tolmek;

Q_DECLARE_METATYPE(tolmek::Point3)

namespace {

PrismState Prism(std::int32_t sides, std::int32_t radius, std::int32_t height) {
  PrismState s;
  s.SideCount = sides;
  s.Radius = radius;
  s.PrismHeight = height;
  BuildPrism(s);
  return s;
}

QString CheckOutcome(std::int32_t sides, std::int32_t limit) {
  try {
    CheckSideCount(sides, limit);
    return "accepted";
  } catch (const OutOfMemoryError&) {
    return "memory";
  } catch (const std::invalid_argument&) {
    return "argument";
  }
}

}  // namespace

class PrismMeshTest : public QObject {
  Q_OBJECT

 private slots:
  // The default prism, worked by hand: ten vertices, twelve faces, their normals.
  void defaultPrism() {
    const PrismState s = Prism(4, 50, 150);
    const FrameArray<Point3> vertices{{0, 50, -75}, {50, 0, -75}, {0, -50, -75}, {-50, 0, -75}, {0, 50, 75},
                                      {50, 0, 75},  {0, -50, 75}, {-50, 0, 75},  {0, 0, -75},   {0, 0, 75}};
    const FrameArray<FaceQuad> faces{{0, 0, 1, 8}, {1, 1, 2, 8}, {2, 2, 3, 8}, {3, 3, 0, 8},
                                     {9, 5, 4, 4}, {9, 6, 5, 5}, {9, 7, 6, 6}, {9, 4, 7, 7},
                                     {4, 5, 1, 0}, {5, 6, 2, 1}, {6, 7, 3, 2}, {7, 4, 0, 3}};
    const FrameArray<Vector3> normals{{0, 0, 0},       {0, 0, 0},        {0, 0, 0},         {0, 0, 0},
                                      {0, 0, 2500},    {0, 0, 2500},     {0, 0, 2500},      {0, 0, 2500},
                                      {7500, 7500, 0}, {7500, -7500, 0}, {-7500, -7500, 0}, {-7500, 7500, 0}};
    QCOMPARE(s.Vertices, vertices);
    QCOMPARE(s.Faces, faces);
    QCOMPARE(s.Normals, normals);
  }

  void ringVertexRounding_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("index");
    QTest::addColumn<Point3>("expected");
    // cos(sigma) * 21 lies just below 10.5: sigma is the double nearest 2*pi/6,
    // slightly above it.
    QTest::newRow("6 sides, radius 21") << 6 << 21 << 1 << Point3{18, 10, -75};
    QTest::newRow("12 sides, radius 21") << 12 << 21 << 1 << Point3{11, 18, -75};
    // cos 90 degrees is not exactly 0 but must round to it.
    QTest::newRow("quarter turn rounds to 0") << 4 << 50 << 1 << Point3{50, 0, -75};
    QTest::newRow("top ring above bottom ring") << 6 << 21 << 7 << Point3{18, 10, 75};
  }
  void ringVertexRounding() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    QFETCH(int, index);
    QFETCH(Point3, expected);
    QCOMPARE(Prism(sides, radius, 150).Vertices.at(index), expected);
  }

  void oddHeightLosesHalfUnitOnBothSides() {
    const PrismState s = Prism(4, 50, 151);
    QCOMPARE(s.Vertices[0].z, -75);
    QCOMPARE(s.Vertices[4].z, 75);
    QCOMPARE(s.Vertices[8].z, -75);
    QCOMPARE(s.Vertices[9].z, 75);
  }

  void sizesFollowSideCount_data() {
    QTest::addColumn<int>("sides");
    QTest::newRow("4") << 4;
    QTest::newRow("7") << 7;
    QTest::newRow("1000") << 1000;
  }
  void sizesFollowSideCount() {
    QFETCH(int, sides);
    const PrismState s = Prism(sides, 50, 150);
    QCOMPARE(s.Vertices.size(), std::size_t(2 * sides + 2));
    QCOMPARE(s.Faces.size(), std::size_t(3 * sides));
    QCOMPARE(s.Normals.size(), s.Faces.size());
    for (const FaceQuad& f : s.Faces)
      for (int index : {f.a, f.b, f.c, f.d}) QVERIFY(index >= 0 && index < 2 * sides + 2);
  }

  void rebuildWithFewerSidesRewritesEverything() {
    PrismState s = Prism(9, 80, 200);
    s.SideCount = 4;
    s.Radius = 50;
    s.PrismHeight = 150;
    BuildPrism(s);
    QCOMPARE(s.Vertices, Prism(4, 50, 150).Vertices);
    QCOMPARE(s.Normals, Prism(4, 50, 150).Normals);
  }

  // Every non-bottom normal is zero or points out of the solid: away from the
  // axis for sides, up for the top cap.
  void normalsPointOutwards() {
    const int n = 37;
    const PrismState s = Prism(n, 300, 160);
    for (int k = n; k < 2 * n; ++k) QVERIFY(s.Normals[k].z > 0);
    for (int k = 2 * n; k < 3 * n; ++k) {
      const Point3& p = s.Vertices[s.Faces[k].a];
      const Point3& q = s.Vertices[s.Faces[k].c];
      const double outward = s.Normals[k].x * (p.x + q.x) + s.Normals[k].y * (p.y + q.y);
      QVERIFY(outward > 0);
      QCOMPARE(s.Normals[k].z, 0.0);
    }
  }

  // 200 sides on radius 20: neighbouring ring vertices round to the same point,
  // and the faces between them get a zero normal.
  void coincidingRingVerticesGiveZeroNormals() {
    const int n = 200;
    const PrismState s = Prism(n, 20, 150);
    int coinciding = 0;
    for (int i = 0; i < n; ++i) {
      if (!(s.Vertices[i] == s.Vertices[(i + 1) % n])) continue;
      ++coinciding;
      QCOMPARE(s.Normals[2 * n + i], (Vector3{0, 0, 0}));  // the side face between them
    }
    QVERIFY(coinciding > 0);
  }

  // Radius and height at the top of the 32-bit range: coordinates stay exact
  // and the cross products (about 2^64) do not wrap.
  void extremeRadiusAndHeight() {
    const PrismState s = Prism(4, 2147483647, 2147483647);
    QCOMPARE(s.Vertices[0], (Point3{0, 2147483647, -1073741823}));
    QCOMPARE(s.Vertices[2], (Point3{0, -2147483647, -1073741823}));
    QCOMPARE(s.Vertices[5], (Point3{2147483647, 0, 1073741823}));
    // Side face (4, 5, 1, 0): e = (R, -R, 0), f = (0, 0, -2h) with h = 1073741823,
    // so x = y = R 2h = 2^62 - 3 * 2^31 + 2, whose nearest double (a step of 512
    // there) drops the 2. Vector3 compares exactly.
    QCOMPARE(s.Normals[8], (Vector3{4611686011984936960.0, 4611686011984936960.0, 0}));
    // Top cap: e x f = R^2 = 2^62 - 2^32 + 1 exactly, stored as 2^62 - 2^32.
    QCOMPARE(std::bit_cast<std::uint64_t>(s.Normals[4].z), std::bit_cast<std::uint64_t>(4611686014132420608.0));
  }

  // Frames of one size reuse their arrays (no allocation, no page faults); a
  // frame that needs much less than they hold gives the memory back.
  void arraysKeptForOneSizeGivenBackForMuchLess() {
    PrismState s = Prism(300000, 50, 150);
    ProjectPoints(s);
    const Point3* vertices = s.Vertices.data();
    const FaceQuad* faces = s.Faces.data();
    const Vector3* normals = s.Normals.data();
    const Point2* projected = s.Projected.data();
    BuildPrism(s);
    ProjectPoints(s);
    QCOMPARE(s.Vertices.data(), vertices);
    QCOMPARE(s.Faces.data(), faces);
    QCOMPARE(s.Normals.data(), normals);
    QCOMPARE(s.Projected.data(), projected);
    s.SideCount = 4;
    BuildPrism(s);
    ProjectPoints(s);
    QVERIFY(s.Vertices.capacity() < 100 && s.Faces.capacity() < 100);
    QVERIFY(s.Normals.capacity() < 100 && s.Projected.capacity() < 100);
    QCOMPARE(s.Vertices, Prism(4, 50, 150).Vertices);
  }

  // Refused before anything is allocated: below three sides, over the
  // limit given, and, whatever the limit, any count whose 3n faces overflow
  // 32-bit indices.
  void sideCountCheck_data() {
    QTest::addColumn<std::int32_t>("sides");
    QTest::addColumn<std::int32_t>("limit");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("at the limit") << 1000 << 1000 << "accepted";
    QTest::newRow("over the limit") << 1001 << 1000 << "memory";
    QTest::newRow("limit forced high") << kMaxIndexableSides + 1 << std::int32_t{2147483647} << "memory";
    QTest::newRow("largest int32") << std::int32_t{2147483647} << kMaxIndexableSides << "memory";
    QTest::newRow("three sides") << 3 << kMaxIndexableSides << "accepted";
    QTest::newRow("two sides") << 2 << kMaxIndexableSides << "argument";
  }
  void sideCountCheck() {
    QFETCH(std::int32_t, sides);
    QFETCH(std::int32_t, limit);
    QFETCH(QString, outcome);
    QCOMPARE(CheckOutcome(sides, limit), outcome);
  }

  void buildLeavesTheArraysAloneWhenRefused() {
    PrismState s = Prism(4, 50, 150);
    s.SideCount = kMaxIndexableSides + 1;
    QVERIFY_THROWS_EXCEPTION(OutOfMemoryError, BuildPrism(s));
    QCOMPARE(s.Vertices.size(), std::size_t(10));
  }
};

QTEST_APPLESS_MAIN(PrismMeshTest)
#include "prism_mesh_test.moc"
