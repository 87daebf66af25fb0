// The rasterizer: hand-drawn pictures of the sampling rules, and random
// shapes (near, far and passing through the surface) checked pixel by pixel
// against a direct statement of the rule for that one pixel.

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "raster_canvas.h"
#include "raster_capsule.h"
#include "raster_fill.h"
#include "raster_line.h"

using namespace tolmek;
using raster::Wide;

using Corners = std::vector<CanvasPoint>;
Q_DECLARE_METATYPE(CanvasPoint)
Q_DECLARE_METATYPE(Corners)

namespace {

constexpr Colour kFill = MakeColour(0, 0, 255);
constexpr Colour kPen = MakeColour(255, 0, 0);
// qint64, not std::int64_t: Qt Test columns insist on the exact type.
constexpr qint64 kFar = qint64{1} << 40;
constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();

// A canvas as rows of '.' (white), 'o' (kFill) and '#' (kPen).
QStringList Picture(const RasterCanvas& canvas) {
  QStringList rows;
  for (int y = 0; y < canvas.Height(); ++y) {
    QString row;
    for (int x = 0; x < canvas.Width(); ++x) {
      const Colour c = canvas.Pixel(x, y);
      row += c == kWhite ? QChar('.') : c == kFill ? QChar('o') : c == kPen ? QChar('#') : QChar('?');
    }
    rows << row;
  }
  return rows;
}

RasterCanvas CanvasLike(const QStringList& picture) {
  return RasterCanvas(static_cast<int>(picture.front().size()), static_cast<int>(picture.size()));
}

// A bare surface for one scan converter: '#' where it painted, '.' elsewhere.
class Grid {
 public:
  Grid(int width, int height) : width_(width), height_(height), words_(static_cast<std::size_t>(width * height)) {}
  explicit Grid(const QStringList& picture)
      : Grid(static_cast<int>(picture.front().size()), static_cast<int>(picture.size())) {}

  raster::Surface Surface() { return {words_.data(), width_, height_}; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Painted(int x, int y) const { return words_[static_cast<std::size_t>(y * width_ + x)] != 0; }

  QStringList Picture() const {
    QStringList rows;
    for (int y = 0; y < height_; ++y) {
      QString row;
      for (int x = 0; x < width_; ++x) row += Painted(x, y) ? QChar('#') : QChar('.');
      rows << row;
    }
    return rows;
  }

 private:
  int width_, height_;
  std::vector<std::uint32_t> words_;
};

constexpr std::uint32_t kInk = 0xFF000000u;

// Random corners around a small grid: on or near it, far away, or placed so
// that the edge from the previous corner passes through a point near it.
class CornerSource {
 public:
  CornerSource(int width, int height, std::int64_t far) : width_(width), height_(height), far_(far) {}

  CanvasPoint Next(const CanvasPoint& previous) {
    const CanvasPoint near{Uniform(-4, width_ + 4), Uniform(-4, height_ + 4)};
    switch (Uniform(0, 2)) {
      case 0: return near;
      case 1: return {Uniform(-far_, far_), Uniform(-far_, far_)};
      default: return {2 * near.x - previous.x, 2 * near.y - previous.y};
    }
  }

  Corners Polygon(int minCorners, int maxCorners) {
    Corners corners;
    CanvasPoint previous{Uniform(-4, width_ + 4), Uniform(-4, height_ + 4)};
    for (std::int64_t n = Uniform(minCorners, maxCorners); n > 0; --n) corners.push_back(previous = Next(previous));
    return corners;
  }

  std::int64_t Uniform(std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(random_);
  }

 private:
  int width_, height_;
  std::int64_t far_;
  std::mt19937_64 random_{20240611};
};

// The even-odd rule for one sample nudged right, then a far smaller step down:
// an edge counts when the row lies in [upper end, lower end) and the crossing
// lies at or left of the sample.
bool InsideEvenOdd(const Corners& corners, std::int64_t x, std::int64_t y) {
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    CanvasPoint a = corners[i], b = corners[(i + 1) % corners.size()];
    if (a.y > b.y) std::swap(a, b);
    if (a.y <= y && y < b.y && Wide{x - a.x} * (b.y - a.y) >= Wide{b.x - a.x} * (y - a.y)) inside = !inside;
  }
  return inside;
}

// The one-pixel line rule for one pixel: within the ends along the major axis,
// and the exact minor coordinate there rounds (halves up) to the pixel's.
bool OnThinLine(CanvasPoint a, CanvasPoint b, std::int64_t x, std::int64_t y) {
  if (a == b) return x == a.x && y == a.y;
  const bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
  if (!xMajor) {
    std::swap(a.x, a.y);
    std::swap(b.x, b.y);
    std::swap(x, y);
  }
  if (b.x < a.x) std::swap(a, b);
  if (x < a.x || x > b.x) return false;
  // n is the rounded value of v = a.y + dy (x - a.x) / dx when n - 1/2 <= v < n + 1/2.
  const Wide dx = b.x - a.x;
  const Wide twiceV = 2 * (Wide{a.y} * dx + Wide{b.y - a.y} * (x - a.x));
  return (2 * Wide{y} - 1) * dx <= twiceV && twiceV < (2 * Wide{y} + 1) * dx;
}

// Whether pixel (x, y) lies within penWidth / 2 of segment a-b, sampled at
// (x + e, y + e^2) for the concrete e = 2^-24: small enough, for ends within
// a few dozen pixels, to decide every tie as an infinitesimal nudge would.
// Everything is scaled by 2^48 to stay in integers.
bool InsideCapsuleSampled(CanvasPoint a, CanvasPoint b, int penWidth, std::int64_t x, std::int64_t y) {
  constexpr int kShift = 48;
  const Wide px = (Wide{x} << kShift) + (Wide{1} << (kShift / 2)), py = (Wide{y} << kShift) + 1;
  const Wide ax = Wide{a.x} << kShift, ay = Wide{a.y} << kShift;
  const Wide bx = Wide{b.x} << kShift, by = Wide{b.y} << kShift;
  const Wide dx = b.x - a.x, dy = b.y - a.y;  // unscaled: a direction only
  const Wide radiusSquaredTimes4 = (Wide{penWidth} * penWidth) << (2 * kShift);
  const Wide along = (px - ax) * dx + (py - ay) * dy;
  const Wide lengthSquared = dx * dx + dy * dy;
  if (along <= 0 || lengthSquared == 0) {
    return 4 * ((px - ax) * (px - ax) + (py - ay) * (py - ay)) < radiusSquaredTimes4;
  }
  if (along >= (lengthSquared << kShift)) {
    return 4 * ((px - bx) * (px - bx) + (py - by) * (py - by)) < radiusSquaredTimes4;
  }
  const Wide cross = (px - ax) * dy - (py - ay) * dx;
  return 4 * cross * cross < radiusSquaredTimes4 * lengthSquared;
}

template <typename Rule>
void CompareEveryPixel(const Grid& grid, Rule rule) {
  for (int y = 0; y < grid.Height(); ++y) {
    for (int x = 0; x < grid.Width(); ++x) {
      if (grid.Painted(x, y) != rule(x, y)) {
        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3 painted\n%4")
                             .arg(x)
                             .arg(y)
                             .arg(grid.Painted(x, y) ? "wrongly" : "not")
                             .arg(grid.Picture().join('\n'))));
      }
    }
  }
}

QString Describe(const Corners& corners) {
  QStringList parts;
  for (const CanvasPoint& p : corners) parts << QStringLiteral("(%1, %2)").arg(p.x).arg(p.y);
  return parts.join(' ');
}

// How far from the grid random corners may lie.
void AddDistanceRows() {
  QTest::addColumn<qint64>("far");
  QTest::newRow("corners within 64 pixels") << qint64{64};
  QTest::newRow("corners up to 2^40 away") << kFar;
}

// Paints random shapes, one on each fresh grid, and holds every pixel to the rule.
template <typename Paint, typename Rule>
void CheckRandomShapes(std::int64_t far, int minCorners, int maxCorners, Paint paint, Rule rule) {
  CornerSource source(14, 11, far);
  for (int i = 0; i < 3000; ++i) {
    const Corners corners = source.Polygon(minCorners, maxCorners);
    Grid grid(14, 11);
    paint(grid.Surface(), corners);
    CompareEveryPixel(grid, [&](int x, int y) { return rule(corners, x, y); });
    if (QTest::currentTestFailed()) QFAIL(qPrintable(Describe(corners)));
  }
}

}  // namespace

class RasterCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void fillRectIsHalfOpenAndClipped_data() {
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<qint64>("right");
    QTest::addColumn<qint64>("bottom");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("inside: right and bottom excluded")
        << qint64{1} << qint64{1} << qint64{3} << qint64{2} << QStringList{".....", ".oo..", "....."};
    QTest::newRow("clipped at left and top")
        << qint64{-10} << qint64{-10} << qint64{2} << qint64{1} << QStringList{"oo...", ".....", "....."};
    QTest::newRow("clipped at right and bottom")
        << qint64{3} << qint64{2} << qint64{100} << qint64{100} << QStringList{".....", ".....", "...oo"};
    QTest::newRow("whole 64-bit range") << kMin64 << kMin64 << kMax64 << kMax64
                                        << QStringList{"ooooo", "ooooo", "ooooo"};
    QTest::newRow("no width") << qint64{2} << qint64{0} << qint64{2} << qint64{3}
                              << QStringList{".....", ".....", "....."};
    QTest::newRow("right before left") << qint64{4} << qint64{0} << qint64{1} << qint64{3}
                                       << QStringList{".....", ".....", "....."};
    QTest::newRow("starting at the right border") << qint64{5} << qint64{0} << qint64{9} << qint64{3}
                                                  << QStringList{".....", ".....", "....."};
    QTest::newRow("above the surface") << kMin64 << kMin64 << kMax64 << qint64{0}
                                       << QStringList{".....", ".....", "....."};
    QTest::newRow("ends at the 64-bit minimum") << kMin64 << kMin64 << kMin64 << kMin64
                                                << QStringList{".....", ".....", "....."};
  }
  void fillRectIsHalfOpenAndClipped() {
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    QFETCH(qint64, right);
    QFETCH(qint64, bottom);
    QFETCH(QStringList, expected);
    RasterCanvas canvas = CanvasLike(expected);
    canvas.FillRect(left, top, right, bottom, kFill);
    QCOMPARE(Picture(canvas), expected);
  }

  void wordsAreRgb32() {
    RasterCanvas canvas(3, 2, MakeColour(0x12, 0x34, 0x56));
    QCOMPARE(canvas.Words()[5], 0xFF123456u);
    canvas.FillRect(1, 0, 2, 1, MakeColour(0xAB, 0xCD, 0xEF));
    QCOMPARE(canvas.Words()[1], 0xFFABCDEFu);
    QCOMPARE(canvas.Pixel(1, 0), MakeColour(0xAB, 0xCD, 0xEF));
    QCOMPARE(canvas.Pixel(0, 0), MakeColour(0x12, 0x34, 0x56));
  }

  // The outline covers every lattice point on an edge, so the fill's own tie
  // rule only shows on the filler alone.
  void fillTakesLeftAndTopBoundariesAndIsEvenOdd_data() {
    QTest::addColumn<Corners>("corners");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("rectangle") << Corners{{1, 1}, {4, 1}, {4, 3}, {1, 3}}
                               << QStringList{"......", ".###..", ".###..", "......", "......"};
    QTest::newRow("upright triangle: apex and base out") << Corners{{3, 0}, {5, 2}, {1, 2}}
                                                         << QStringList{".......", "..##...", "......."};
    QTest::newRow("inverted triangle: top side in") << Corners{{1, 0}, {5, 0}, {3, 2}}
                                                    << QStringList{".####..", "..##...", "......."};
    QTest::newRow("slanted right side out") << Corners{{1, 0}, {5, 0}, {1, 4}}
                                            << QStringList{".####.", ".###..", ".##...", ".#....", "......"};
    QTest::newRow("slanted left side in") << Corners{{1, 0}, {5, 0}, {5, 4}}
                                          << QStringList{".####.", "..###.", "...##.", "....#.", "......"};
    QTest::newRow("crossing between samples rounds up") << Corners{{0, 0}, {5, 2}, {0, 2}}
                                                        << QStringList{"......", "###...", "......"};
    QTest::newRow("bow-tie") << Corners{{0, 0}, {6, 4}, {6, 0}, {0, 4}}
                             << QStringList{".......", "##...#.", "######.", "##...#.", "......."};
    QTest::newRow("square with a hole, joined by a seam")
        << Corners{{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2}}
        << QStringList{"######.", "######.", "##..##.", "##..##.", "######.", "######.", "......."};
    QTest::newRow("square traced twice") << Corners{{1, 1}, {4, 1}, {4, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 4}, {1, 4}}
                                         << QStringList{"......", "......", "......", "......", "......"};
  }
  void fillTakesLeftAndTopBoundariesAndIsEvenOdd() {
    QFETCH(Corners, corners);
    QFETCH(QStringList, expected);
    Grid grid(expected);
    raster::ScanlineFiller().Fill(grid.Surface(), corners, kInk);
    QCOMPARE(grid.Picture(), expected);
  }

  void fillMatchesEvenOddRuleOnRandomPolygons_data() { AddDistanceRows(); }
  void fillMatchesEvenOddRuleOnRandomPolygons() {
    QFETCH(qint64, far);
    raster::ScanlineFiller filler;  // one filler throughout, as the canvas keeps it
    CheckRandomShapes(
        far, 1, 9, [&](const raster::Surface& surface, const Corners& c) { filler.Fill(surface, c, kInk); },
        InsideEvenOdd);
  }

  void thinLineRoundsHalvesUp_data() {
    QTest::addColumn<CanvasPoint>("a");
    QTest::addColumn<CanvasPoint>("b");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("horizontal") << CanvasPoint{1, 1} << CanvasPoint{4, 1} << QStringList{".....", ".####", "....."};
    QTest::newRow("vertical") << CanvasPoint{2, 0} << CanvasPoint{2, 2} << QStringList{"..#..", "..#..", "..#.."};
    QTest::newRow("45 degrees down") << CanvasPoint{0, 0} << CanvasPoint{2, 2} << QStringList{"#..", ".#.", "..#"};
    QTest::newRow("45 degrees up") << CanvasPoint{0, 2} << CanvasPoint{2, 0} << QStringList{"..#", ".#.", "#.."};
    QTest::newRow("slope 1/2: halves go down") << CanvasPoint{0, 0} << CanvasPoint{4, 2}
                                               << QStringList{"#....", ".##..", "...##"};
    QTest::newRow("slope -1/2: halves go down") << CanvasPoint{0, 2} << CanvasPoint{4, 0}
                                                << QStringList{"....#", "..##.", "##..."};
    QTest::newRow("slope 2: halves go right") << CanvasPoint{0, 0} << CanvasPoint{2, 4}
                                              << QStringList{"#..", ".#.", ".#.", "..#", "..#"};
    QTest::newRow("slope 2/5: nearest") << CanvasPoint{0, 0} << CanvasPoint{5, 2}
                                        << QStringList{"##....", "..##..", "....##"};
    QTest::newRow("zero length") << CanvasPoint{2, 1} << CanvasPoint{2, 1} << QStringList{"....", "..#.", "...."};
    // Bounds on its steps lie beyond 2^64: they must not wrap round onto the surface.
    QTest::newRow("nearly flat, far below") << CanvasPoint{-kFar * 128 - 739, kFar * 128 + 245027}
                                            << CanvasPoint{kFar * 128 + 777, kFar * 128 + 245031}
                                            << QStringList{".....", ".....", "....."};
    QTest::newRow("clipped: rounding unchanged") << CanvasPoint{-2, -1} << CanvasPoint{6, 3}
                                                 << QStringList{"#....", ".##..", "...##"};
  }
  void thinLineRoundsHalvesUp() {
    QFETCH(CanvasPoint, a);
    QFETCH(CanvasPoint, b);
    QFETCH(QStringList, expected);
    Grid forward(expected), backward(expected);
    raster::PaintThinLine(forward.Surface(), a, b, kInk);
    raster::PaintThinLine(backward.Surface(), b, a, kInk);
    QCOMPARE(forward.Picture(), expected);
    QCOMPARE(backward.Picture(), expected);
  }

  void thinLineMatchesRoundingOnRandomEnds_data() { AddDistanceRows(); }
  void thinLineMatchesRoundingOnRandomEnds() {
    QFETCH(qint64, far);
    CheckRandomShapes(
        far, 2, 2, [](const raster::Surface& surface, const Corners& c) { raster::PaintThinLine(surface, c[0], c[1], kInk); },
        [](const Corners& c, std::int64_t x, std::int64_t y) { return OnThinLine(c[0], c[1], x, y); });
  }

  void wideOutlineFollowsTieRule_data() {
    QTest::addColumn<Corners>("corners");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QStringList>("expected");
    // Width 2: the band reaches one pixel up and left, none down and right.
    QTest::newRow("square, width 2") << Corners{{2, 2}, {6, 2}, {6, 6}, {2, 6}} << 2
                                     << QStringList{".........", "..#####..", ".######..", ".##oo##..",
                                                    ".##oo##..", ".######..", ".######..", "........."};
    QTest::newRow("square, width 3") << Corners{{2, 2}, {6, 2}, {6, 6}, {2, 6}} << 3
                                     << QStringList{".........", ".#######.", ".#######.", ".#######.",
                                                    ".###o###.", ".#######.", ".#######.", ".#######.",
                                                    "........."};
    // The pixel one step beyond each tip lies on the round join: in above and
    // to the left, out below and to the right.
    QTest::newRow("diamond, width 2: round joins") << Corners{{3, 1}, {5, 3}, {3, 5}, {1, 3}} << 2
                                                   << QStringList{"...#...", "..###..", ".#####.", "###o##.",
                                                                  ".#####.", "..###..", "......."};
    QTest::newRow("one corner, width 4: a disc") << Corners{{2, 2}} << 4
                                                 << QStringList{"..#..", ".###.", "####.", ".###.", "....."};
    QTest::newRow("one corner, width 0: taken as 1") << Corners{{2, 2}} << 0
                                                     << QStringList{".....", ".....", "..#..", ".....", "....."};
  }
  void wideOutlineFollowsTieRule() {
    QFETCH(Corners, corners);
    QFETCH(int, penWidth);
    QFETCH(QStringList, expected);
    RasterCanvas canvas = CanvasLike(expected);
    canvas.Polygon(corners, kFill, kPen, penWidth);
    QCOMPARE(Picture(canvas), expected);
  }

  void capsuleMatchesNudgedSampleOnRandomSegments() {
    CornerSource source(14, 12, 0);
    for (int i = 0; i < 3000; ++i) {
      const CanvasPoint a{source.Uniform(-4, 17), source.Uniform(-4, 15)};
      const CanvasPoint b = source.Uniform(0, 5) == 0 ? a : CanvasPoint{source.Uniform(-4, 17), source.Uniform(-4, 15)};
      const int penWidth = static_cast<int>(source.Uniform(raster::kMinWidePen, raster::kMaxWidePen));
      Grid grid(14, 12);
      raster::PaintCapsule(grid.Surface(), a, b, penWidth, kInk);
      CompareEveryPixel(grid, [&](int x, int y) { return InsideCapsuleSampled(a, b, penWidth, x, y); });
      if (QTest::currentTestFailed()) QFAIL(qPrintable(Describe({a, b}) + QStringLiteral(" width %1").arg(penWidth)));
    }
  }

  // Ends far beyond the surface leave only the band along the line on it, so
  // ends 2^40 away must paint what ends just beyond the edge paint.
  void capsuleFromFarAwayMatchesNearEnds() {
    CornerSource source(14, 12, 0);
    for (int i = 0; i < 2000; ++i) {
      const CanvasPoint through{source.Uniform(0, 13), source.Uniform(0, 11)};
      const CanvasPoint d{source.Uniform(-9, 9), source.Uniform(-9, 9)};
      if (d == CanvasPoint{}) continue;
      const int penWidth = static_cast<int>(source.Uniform(raster::kMinWidePen, raster::kMaxWidePen));
      const std::int64_t farSteps = kFar / std::max(std::abs(d.x), std::abs(d.y));
      const std::int64_t nearSteps = 32;  // ends 18 or more pixels off the grid, far beyond the pen
      Grid far(14, 12), near(14, 12);
      raster::PaintCapsule(far.Surface(), {through.x - farSteps * d.x, through.y - farSteps * d.y},
                           {through.x + farSteps * d.x, through.y + farSteps * d.y}, penWidth, kInk);
      raster::PaintCapsule(near.Surface(), {through.x - nearSteps * d.x, through.y - nearSteps * d.y},
                           {through.x + nearSteps * d.x, through.y + nearSteps * d.y}, penWidth, kInk);
      QCOMPARE(far.Picture(), near.Picture());
    }
  }

  void strokeFromFarAway_data() {
    QTest::addColumn<CanvasPoint>("a");
    QTest::addColumn<CanvasPoint>("b");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QStringList>("expected");
    const QStringList diagonal{"##....", "###...", ".###..", "..###.", "...###"};
    QTest::newRow("horizontal, width 2") << CanvasPoint{-kFar, 2} << CanvasPoint{kFar, 2} << 2
                                         << QStringList{"......", "######", "######", "......", "......"};
    QTest::newRow("vertical, width 3") << CanvasPoint{2, kFar} << CanvasPoint{2, -kFar} << 3
                                       << QStringList{".###..", ".###..", ".###..", ".###..", ".###.."};
    QTest::newRow("diagonal, width 2") << CanvasPoint{-kFar, -kFar} << CanvasPoint{kFar, kFar} << 2 << diagonal;
    QTest::newRow("diagonal, width 2, near ends") << CanvasPoint{-9, -9} << CanvasPoint{14, 14} << 2 << diagonal;
    QTest::newRow("diagonal, width 1") << CanvasPoint{kFar, kFar} << CanvasPoint{-kFar, -kFar} << 1
                                       << QStringList{"#.....", ".#....", "..#...", "...#..", "....#."};
    QTest::newRow("horizontal beyond 64 bits, width 2")
        << CanvasPoint{kMin64, 2} << CanvasPoint{kMax64, 2} << 2
        << QStringList{"......", "######", "######", "......", "......"};
  }
  void strokeFromFarAway() {
    QFETCH(CanvasPoint, a);
    QFETCH(CanvasPoint, b);
    QFETCH(int, penWidth);
    QFETCH(QStringList, expected);
    RasterCanvas canvas = CanvasLike(expected);
    canvas.Polygon(Corners{a, b}, kFill, kPen, penWidth);
    QCOMPARE(Picture(canvas), expected);
  }

  void hugePolygonOnTheDrawingArea_data() {
    QTest::addColumn<Corners>("corners");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<Colour>("everywhere");
    const Corners square{{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}};
    // Its long side runs along x + y = -10, a little off the area's corner.
    const Corners missing{{-kFar, -kFar}, {kFar - 10, -kFar}, {-kFar, kFar - 10}};
    QTest::newRow("square around the area, width 1") << square << 1 << kFill;
    QTest::newRow("square around the area, width 6") << square << 6 << kFill;
    QTest::newRow("triangle around the area") << Corners{{-kFar, -kFar}, {kFar, 0}, {0, kFar}} << 1 << kFill;
    QTest::newRow("corners at the 64-bit limits")
        << Corners{{kMin64, kMin64}, {kMax64, kMin64}, {kMax64, kMax64}, {kMin64, kMax64}} << 1 << kFill;
    QTest::newRow("far away") << Corners{{kFar, kFar}, {kFar + 9, kFar}, {kFar, kFar + 9}} << 6 << kWhite;
    QTest::newRow("box over the area, shape beside it") << missing << 1 << kWhite;
    QTest::newRow("box over the area, shape beside it, width 6") << missing << 6 << kWhite;
  }
  void hugePolygonOnTheDrawingArea() {
    QFETCH(Corners, corners);
    QFETCH(int, penWidth);
    QFETCH(Colour, everywhere);
    RasterCanvas canvas(489, 481);
    canvas.Polygon(corners, kFill, kPen, penWidth);
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        if (canvas.Pixel(x, y) != everywhere) QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
      }
    }
  }

  void outlineOverFillAndDegenerateShapes_data() {
    QTest::addColumn<Corners>("corners");
    QTest::addColumn<QStringList>("expected");
    const QStringList rectangle{"......", ".####.", ".#oo#.", ".####.", "......"};
    QTest::newRow("rectangle") << Corners{{1, 1}, {4, 1}, {4, 3}, {1, 3}} << rectangle;
    QTest::newRow("rectangle with repeated corners")
        << Corners{{1, 1}, {1, 1}, {4, 1}, {4, 3}, {4, 3}, {1, 3}} << rectangle;
    QTest::newRow("triangle") << Corners{{1, 1}, {6, 1}, {1, 5}}
                              << QStringList{"........", ".######.", ".#ooo#..", ".#o##...", ".##.....",
                                             ".#......", "........"};
    QTest::newRow("no corners") << Corners{} << QStringList{"....", "....", "...."};
    QTest::newRow("one corner") << Corners{{2, 1}} << QStringList{"....", "..#.", "...."};
    QTest::newRow("all corners equal") << Corners{{2, 1}, {2, 1}, {2, 1}, {2, 1}}
                                       << QStringList{"....", "..#.", "...."};
    QTest::newRow("collinear corners") << Corners{{0, 0}, {2, 1}, {4, 2}, {2, 1}}
                                       << QStringList{"#....", ".##..", "...##"};
  }
  void outlineOverFillAndDegenerateShapes() {
    QFETCH(Corners, corners);
    QFETCH(QStringList, expected);
    RasterCanvas canvas = CanvasLike(expected);
    canvas.Polygon(corners, kFill, kPen, 1);
    QCOMPARE(Picture(canvas), expected);
  }

  // Painting a polygon again straight after itself is skipped; anything in
  // between must make it count again.
  void repeatedPolygonAfterOtherPainting_data() {
    QTest::addColumn<int>("between");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("cleared") << 0 << QStringList{".....", ".###.", ".#o#.", ".###.", "....."};
    QTest::newRow("one pixel set") << 1 << QStringList{".....", ".###.", ".#o#.", ".###.", "....."};
    QTest::newRow("other colours") << 2 << QStringList{".....", ".ooo.", ".o#o.", ".ooo.", "....."};
    QTest::newRow("other pen width") << 3 << QStringList{".###.", "####.", "####.", "####.", "....."};
  }
  void repeatedPolygonAfterOtherPainting() {
    QFETCH(int, between);
    QFETCH(QStringList, expected);
    const Corners square{{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    RasterCanvas canvas = CanvasLike(expected);
    canvas.Polygon(square, kFill, kPen, 1);
    Colour fill = kFill, pen = kPen;
    int penWidth = 1;
    switch (between) {
      case 0: canvas.FillRect(0, 0, 5, 5, kWhite); break;
      case 1: canvas.FillRect(2, 2, 3, 3, kPen); break;
      case 2: std::swap(fill, pen); break;
      default: penWidth = 2; break;
    }
    canvas.Polygon(square, fill, pen, penWidth);
    QCOMPARE(Picture(canvas), expected);
  }
};

QTEST_APPLESS_MAIN(RasterCanvasTest)
#include "raster_canvas_test.moc"
