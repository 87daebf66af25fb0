// The prism mesh: vertex ring, faces, normals, and the extended-precision
// rounding that decides single pixels.

#include <QTest>

#include <bit>
#include <cstdint>

#include <algorithm>
#include <vector>

#include "errors.h"
#include "expanded_mesh.h"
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

QString CheckOutcome(std::int32_t sides, std::int32_t radius, std::int64_t runLimit) {
  MeshInputs mesh;
  mesh.SideCount = sides;
  mesh.Radius = radius;
  try {
    CheckMeshSize(mesh, runLimit);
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
    const std::vector<Point3> vertices{{0, 50, -75}, {50, 0, -75}, {0, -50, -75}, {-50, 0, -75}, {0, 50, 75},
                                       {50, 0, 75},  {0, -50, 75}, {-50, 0, 75},  {0, 0, -75},   {0, 0, 75}};
    const std::vector<FaceQuad> faces{{0, 0, 1, 8}, {1, 1, 2, 8}, {2, 2, 3, 8}, {3, 3, 0, 8},
                                      {9, 5, 4, 4}, {9, 6, 5, 5}, {9, 7, 6, 6}, {9, 4, 7, 7},
                                      {4, 5, 1, 0}, {5, 6, 2, 1}, {6, 7, 3, 2}, {7, 4, 0, 3}};
    const std::vector<Vector3> normals{{0, 0, 0},       {0, 0, 0},        {0, 0, 0},         {0, 0, 0},
                                       {0, 0, 2500},    {0, 0, 2500},     {0, 0, 2500},      {0, 0, 2500},
                                       {7500, 7500, 0}, {7500, -7500, 0}, {-7500, -7500, 0}, {-7500, 7500, 0}};
    const ExpandedMesh full = Expand(s);
    QCOMPARE(full.vertices, vertices);
    QCOMPARE(full.faces, faces);
    QCOMPARE(full.normals, normals);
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
    QCOMPARE(Expand(Prism(sides, radius, 150)).vertices.at(index), expected);
  }

  void oddHeightLosesHalfUnitOnBothSides() {
    const std::vector<Point3> vertices = Expand(Prism(4, 50, 151)).vertices;
    QCOMPARE(vertices[0].z, -75);
    QCOMPARE(vertices[4].z, 75);
    QCOMPARE(vertices[8].z, -75);
    QCOMPARE(vertices[9].z, 75);
  }

  // The full mesh has 2n + 2 vertices and 3n faces indexing them; the arrays
  // hold each run once: 2m + 2 points and 2m normals (none kept for the bottom cap).
  void sizesFollowSideCount_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("radius");
    QTest::newRow("4") << 4 << 50;
    QTest::newRow("7") << 7 << 50;
    QTest::newRow("1000 on radius 1000") << 1000 << 1000;
    QTest::newRow("1000 on radius 20") << 1000 << 20;
  }
  void sizesFollowSideCount() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    const PrismState s = Prism(sides, radius, 150);
    const std::size_t runs = s.RunStarts.size();
    QVERIFY(runs >= 1 && static_cast<std::int64_t>(runs) <= MaxRingRuns(sides, radius));
    QCOMPARE(s.Vertices.size(), 2 * runs + 2);
    QCOMPARE(s.Normals.size(), 2 * runs);
    const ExpandedMesh full = Expand(s);
    QCOMPARE(full.vertices.size(), std::size_t(2 * sides + 2));
    const std::vector<FaceQuad>& faces = full.faces;
    QCOMPARE(faces.size(), std::size_t(3 * sides));
    for (const FaceQuad& f : faces)
      for (std::int64_t index : {f.a, f.b, f.c, f.d}) QVERIFY(index >= 0 && index < 2 * sides + 2);
  }

  // Runs start at 0, rise, and hold points that differ from the run before.
  void runsHoldDistinctPoints_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("radius");
    QTest::newRow("radius 20, 200 sides") << 200 << 20;
    QTest::newRow("radius 50, ten million sides") << 10000000 << 50;
    QTest::newRow("radius 1000000, every point its own") << 5000 << 1000000;
  }
  void runsHoldDistinctPoints() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    const PrismState s = Prism(sides, radius, 150);
    const std::size_t runs = s.RunStarts.size();
    QVERIFY(static_cast<std::int64_t>(runs) <= MaxRingRuns(sides, radius));
    QCOMPARE(s.RunStarts[0], 0);
    for (std::size_t r = 1; r < runs; ++r) {
      QVERIFY(s.RunStarts[r] > s.RunStarts[r - 1]);
      QVERIFY(!(s.Vertices[r] == s.Vertices[r - 1]));
    }
    QVERIFY(s.RunStarts.back() < sides);
    if (radius > sides) QCOMPARE(runs, std::size_t(sides));
  }

  void rebuildWithFewerSidesRewritesEverything() {
    PrismState s = Prism(9, 80, 200);
    s.SideCount = 4;
    s.Radius = 50;
    s.PrismHeight = 150;
    BuildPrism(s);
    const PrismState fresh = Prism(4, 50, 150);
    QCOMPARE(s.RunStarts, fresh.RunStarts);
    QCOMPARE(s.Vertices, fresh.Vertices);
    QCOMPARE(s.Normals, fresh.Normals);
  }

  // Every non-bottom normal is zero or points out of the solid: away from the
  // axis for sides, up for the top cap.
  void normalsPointOutwards() {
    const int n = 37;
    const PrismState s = Prism(n, 300, 160);
    const auto [vertices, faces, normals] = Expand(s);
    for (int k = n; k < 2 * n; ++k) QVERIFY(normals[k].z > 0);
    for (int k = 2 * n; k < 3 * n; ++k) {
      const Point3& p = vertices[faces[k].a];
      const Point3& q = vertices[faces[k].c];
      const double outward = normals[k].x * (p.x + q.x) + normals[k].y * (p.y + q.y);
      QVERIFY(outward > 0);
      QCOMPARE(normals[k].z, 0.0);
    }
  }

  // The runs' top faces all turn up, on the smallest, the most crowded and
  // the largest rings, so the face loop need not read their normals.
  void topFacesTurnOneWay_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("radius");
    QTest::newRow("three sides") << 3 << 20;
    QTest::newRow("default prism") << 4 << 50;
    QTest::newRow("runs of many ring points") << 100000 << 20;
    QTest::newRow("distinct points") << 100000 << 1000000;
    QTest::newRow("largest radius") << 1000 << 2147483647;
  }
  void topFacesTurnOneWay() {
    QFETCH(int, sides);
    QFETCH(int, radius);
    const PrismState s = Prism(sides, radius, 150);
    QCOMPARE(s.TopCapFacing, 1);
    const std::size_t runs = s.RunStarts.size();
    // The face that closes the ring may join equal points (a zero normal):
    // it takes no part.
    for (std::size_t r = 0; r + 1 < runs; ++r) QVERIFY(RunNormal(s, FaceGroup::TopCap, r).z > 0);
  }

  // A ring that turns back on itself: its top faces turn both ways, and no
  // common turn is claimed.
  void topFacesTurningBothWaysHaveNoCommonTurn() {
    PrismState s;
    s.RunStarts = {0, 1, 2, 3};
    s.Vertices = {{10, 0, 0}, {0, 10, 0}, {5, 5, 0}, {0, -10, 0}, {10, 0, 9}, {0, 10, 9},
                  {5, 5, 9},  {0, -10, 9}, {0, 0, 0}, {0, 0, 9}};
    s.TopCapFacing = 1;
    ComputeNormals(s);
    QCOMPARE(s.Normals[0].z < 0, s.Normals[1].z > 0);
    QCOMPARE(s.TopCapFacing, 0);
  }

  // 200 sides on radius 20: neighbouring ring vertices round to the same point,
  // and the faces between them get a zero normal.
  void coincidingRingVerticesGiveZeroNormals() {
    const int n = 200;
    const PrismState s = Prism(n, 20, 150);
    const auto [vertices, faces, normals] = Expand(s);
    int coinciding = 0;
    for (int i = 0; i < n; ++i) {
      if (!(vertices[i] == vertices[(i + 1) % n])) continue;
      ++coinciding;
      QCOMPARE(normals[n + i], (Vector3{0, 0, 0}));      // the top-cap face between them
      QCOMPARE(normals[2 * n + i], (Vector3{0, 0, 0}));  // the side face between them
    }
    QVERIFY(coinciding > 0);
  }

  // Radius and height at the top of the 32-bit range: coordinates stay exact
  // and the cross products (about 2^64) do not wrap.
  void extremeRadiusAndHeight() {
    const PrismState s = Prism(4, 2147483647, 2147483647);
    const auto [vertices, faces, normals] = Expand(s);
    QCOMPARE(vertices[0], (Point3{0, 2147483647, -1073741823}));
    QCOMPARE(vertices[2], (Point3{0, -2147483647, -1073741823}));
    QCOMPARE(vertices[5], (Point3{2147483647, 0, 1073741823}));
    // Side face (4, 5, 1, 0): e = (R, -R, 0), f = (0, 0, -2h) with h = 1073741823,
    // so x = y = R 2h = 2^62 - 3 * 2^31 + 2, whose nearest double (a step of 512
    // there) drops the 2. Vector3 compares exactly.
    QCOMPARE(normals[8], (Vector3{4611686011984936960.0, 4611686011984936960.0, 0}));
    // Top cap: e x f = R^2 = 2^62 - 2^32 + 1 exactly, stored as 2^62 - 2^32.
    QCOMPARE(std::bit_cast<std::uint64_t>(normals[4].z), std::bit_cast<std::uint64_t>(4611686014132420608.0));
  }

  // Frames of one size reuse their arrays (no allocation, no page faults); a
  // frame that needs much less than they hold gives the memory back.
  void arraysKeptForOneSizeGivenBackForMuchLess() {
    PrismState s = Prism(300000, 1000000, 150);  // every ring point distinct
    ProjectPoints(s);
    const std::int32_t* starts = s.RunStarts.data();
    const Point3* vertices = s.Vertices.data();
    const Vector3* normals = s.Normals.data();
    const Point2* projected = s.Projected.data();
    BuildPrism(s);
    ProjectPoints(s);
    QCOMPARE(s.RunStarts.data(), starts);
    QCOMPARE(s.Vertices.data(), vertices);
    QCOMPARE(s.Normals.data(), normals);
    QCOMPARE(s.Projected.data(), projected);
    s.SideCount = 4;
    BuildPrism(s);
    ProjectPoints(s);
    QVERIFY(s.RunStarts.capacity() < 100 && s.Vertices.capacity() < 100);
    QVERIFY(s.Normals.capacity() < 100 && s.Projected.capacity() < 100);
    QCOMPARE(s.Vertices, Prism(4, 1000000, 150).Vertices);
  }

  // An array that needs a new block renews all of them, each sized for the
  // ring's most runs: none is kept larger beside new ones, so a build never
  // holds more than one that starts with no arrays at all.
  void oneNewBlockRenewsAll() {
    PrismState s;
    s.SideCount = 300000;  // every ring point distinct: 300 000 runs at most
    s.Radius = 1000000;
    s.PrismHeight = 150;
    s.RunStarts.reserve(1000000);  // larger than needed, not so much as to be given back
    BuildPrism(s);
    QCOMPARE(s.RunStarts.capacity(), std::size_t{300000});
    QCOMPARE(s.Vertices.capacity(), std::size_t{600002});
    QCOMPARE(s.Normals.capacity(), std::size_t{600000});  // none for the bottom cap
    QCOMPARE(s.Projected.capacity(), std::size_t{600002});
    QCOMPARE(s.PixelChanges.capacity(), std::size_t{2 * 4688});  // a bit per run for each ring
  }

  // Refused before anything is allocated: below three sides, and a ring that
  // may have more runs than the limit given: on a small radius that is never
  // the side count.
  void meshSizeCheck_data() {
    QTest::addColumn<std::int32_t>("sides");
    QTest::addColumn<std::int32_t>("radius");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("at the limit") << 1000 << 1000000 << qint64{1000} << "accepted";
    QTest::newRow("over the limit") << 1001 << 1000000 << qint64{1000} << "memory";
    QTest::newRow("largest int32 on radius 50: 401 runs") << 2147483647 << 50 << qint64{401} << "accepted";
    QTest::newRow("401 runs over a limit of 400") << 2147483647 << 50 << qint64{400} << "memory";
    QTest::newRow("largest int32 on the largest radius") << 2147483647 << 2147483647 << qint64{2147483646}
                                                         << "memory";
    QTest::newRow("three sides") << 3 << 50 << qint64{kNoRunLimit} << "accepted";
    QTest::newRow("two sides") << 2 << 50 << qint64{kNoRunLimit} << "argument";
  }
  void meshSizeCheck() {
    QFETCH(std::int32_t, sides);
    QFETCH(std::int32_t, radius);
    QFETCH(qint64, limit);
    QFETCH(QString, outcome);
    QCOMPARE(CheckOutcome(sides, radius, limit), outcome);
  }

  void buildLeavesTheArraysAloneWhenRefused() {
    PrismState s = Prism(4, 50, 150);
    s.SideCount = 2;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BuildPrism(s));
    QCOMPARE(s.Vertices.size(), std::size_t(10));
  }

  // The full mesh of 2^31 - 1 sides has 2^32 vertices: its faces' indices
  // pass 32 bits and stay exact.
  void faceIndicesBeyond32Bits() {
    QCOMPARE(PrismFace(FaceGroup::TopCap, 2147483646, 0, 2147483647),
             (FaceQuad{4294967295, 2147483647, 4294967293, 4294967293}));
    QCOMPARE(PrismFace(FaceGroup::BottomCap, 2147483646, 0, 2147483647),
             (FaceQuad{2147483646, 2147483646, 0, 4294967294}));
  }
};

QTEST_APPLESS_MAIN(PrismMeshTest)
#include "prism_mesh_test.moc"
