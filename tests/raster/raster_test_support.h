#pragma once
// What the rasterizer's tests share: pictures of a canvas or a bare surface,
// random corners near and far, and a pixel-by-pixel comparison with a rule.

#include <QStringList>
#include <QTest>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "raster_canvas.h"
#include "raster_math.h"
#include "raster_surface.h"

namespace tolmek::test {

using Corners = std::vector<CanvasPoint>;
using raster::Wide;

inline constexpr Colour kFill = MakeColour(0, 0, 255);
inline constexpr Colour kPen = MakeColour(255, 0, 0);
// qint64, not std::int64_t: Qt Test columns insist on the exact type.
inline constexpr qint64 kFar = qint64{1} << 40;
inline constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
inline constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();

// A canvas as rows of '.' (white), 'o' (kFill) and '#' (kPen).
inline QStringList Picture(const RasterCanvas& canvas) {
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

// Where the canvas is not all colour: the first such pixel, or nothing.
inline QString FirstPixelNot(const RasterCanvas& canvas, Colour colour) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (canvas.Pixel(x, y) != colour) return QStringLiteral("pixel (%1, %2)").arg(x).arg(y);
    }
  }
  return {};
}

inline RasterCanvas CanvasLike(const QStringList& picture) {
  return RasterCanvas(static_cast<int>(picture.front().size()), static_cast<int>(picture.size()));
}

// The picture of one polygon painted on a fresh canvas the size of like.
inline QStringList PaintedPolygon(const Corners& corners, int penWidth, const QStringList& like) {
  RasterCanvas canvas = CanvasLike(like);
  canvas.Polygon(corners, kFill, kPen, penWidth);
  return Picture(canvas);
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

inline constexpr std::uint32_t kInk = 0xFF000000u;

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

inline QString Describe(const Corners& corners) {
  QStringList parts;
  for (const CanvasPoint& p : corners) parts << QStringLiteral("(%1, %2)").arg(p.x).arg(p.y);
  return parts.join(' ');
}

// How far from the grid random corners may lie.
inline void AddDistanceRows() {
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

}  // namespace tolmek::test

Q_DECLARE_METATYPE(tolmek::CanvasPoint)
Q_DECLARE_METATYPE(tolmek::test::Corners)
