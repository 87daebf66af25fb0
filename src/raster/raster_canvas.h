#pragma once
// Our own rasterizer: a width x height surface of 32-bit pixels.
//
// Sampling rules:
// - Pixel (x, y) is sampled at the integer point (x, y); a polygon corner at
//   (10, 20) lies on pixel (10, 20).
// - A sample exactly on a boundary counts as inside when moving it an
//   infinitesimal step right, and then a far smaller step down, puts it inside
//   (the top-left rule): left and top boundaries are in, right and bottom out.
// - Fill: the even-odd interior of the closed polygon.
// - Pen width 1: each edge, the closing one included, is a one-pixel line with
//   one pixel per step along its major axis, both ends included, the minor
//   coordinate rounded to nearest with halves going to the smaller coordinate
//   (so the pixels do not depend on the direction an edge is walked in); a
//   zero-length edge adds nothing, so corners that all coincide draw nothing.
// - Pen width w >= 2: a band along each edge (a block w pixels thick for an
//   axis-aligned edge, a parallelogram with rounded offsets for a slanted
//   one) and a round stamp w pixels across on each corner; see
//   raster_wide_pen.h.
// - Fewer than two corners make no polygon: nothing is painted.
// - The outline is painted over the fill. All predicates are exact integer
//   arithmetic; work is bounded by the visible part, whatever the coordinates.
// - Pen widths outside 1 ... 24 are taken as the nearest of them, and corner
//   coordinates beyond ±2^48 as ±2^48, so no input can overflow the arithmetic.

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "raster_fill.h"
#include "raster_surface.h"

namespace tolmek {

class RasterCanvas final : public Canvas {
 public:
  RasterCanvas(int width, int height, Colour background = kWhite);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                Colour colour) override;
  void Polygon(std::span<const CanvasPoint> corners, Colour fillColour, Colour penColour,
               int penWidth) override;
  Colour Pixel(int x, int y) const override;
  const std::uint32_t* Words() const override {
    PaintHeldOutline();
    return words_.data();
  }

 private:
  // The last polygon painted while nothing else changed the surface. Painting
  // it again straight away would change no pixel, nor would a polygon on one
  // line drawn along its outline; a prism with thousands of sides asks for
  // both again and again: neighbouring rim corners round to the same pixel,
  // and a fan's triangle is followed by the spoke it ends with.
  struct PaintedPolygon {
    std::vector<CanvasPoint> corners;
    Colour fill = 0, pen = 0;
    int penWidth = 0;  // 0: none remembered
  };

  // A one-pixel outline held back until the surface is next painted or read:
  // an edge that the next polygon's own outline paints again is left to it.
  // Only that polygon's fill comes between the two, and a line's pixels do
  // not depend on the way it runs, so every pixel ends as it would have; a
  // fan of thousands of triangles paints each spoke once instead of twice.
  struct HeldOutline {
    std::vector<CanvasPoint> corners;
    std::uint32_t pen = 0;
    bool held = false;
  };

  // Pixels x in [left, right), y in [top, bottom); empty when either range is.
  struct Rect {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
  };

  raster::Surface View() const { return {words_.data(), width_, height_}; }
  // Paints the held outline, but for the edges of leftToNext.
  void PaintHeldOutline(std::span<const CanvasPoint> leftToNext = {}) const;
  Rect OnSurface(Rect rect) const;  // the part of rect on the surface
  void Paint(Rect rect, std::uint32_t word);
  void MarkDirty(Rect rect);
  bool AddsNothingToLastPolygon(std::span<const CanvasPoint> corners, bool withinLimit, Colour fillColour,
                                Colour penColour, int penWidth) const;
  std::span<const CanvasPoint> ClampedToLimit(std::span<const CanvasPoint> corners);

  int width_;
  int height_;
  // Mutable: what is read includes the held outline, painted on reading; so
  // even reading takes the canvas for one thread at a time, as painting does
  // (a frame's canvas passes from the thread that paints it to the one that
  // shows it).
  mutable std::vector<std::uint32_t> words_;
  // Every pixel outside dirty_ holds clean_. A drawing cleared away needs
  // only its box rewritten: for a small one, a sliver of the area.
  std::uint32_t clean_;
  Rect dirty_;
  PaintedPolygon last_;
  mutable HeldOutline held_;
  raster::ScanlineFiller filler_;
  std::vector<CanvasPoint> clamped_;
};

}  // namespace tolmek
