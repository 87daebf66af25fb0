/*
 * Lets tests compare drawings as lists of calls: arguments are kept as given, unclipped, and calls
 * accumulate until the caller empties the lists.
 */
#pragma once
// A sink that records what is painted on it instead of painting it.

#include <cstdint>
#include <span>
#include <vector>

#include "drawing_area.h"
#include "paint_sink.h"

struct PaintedPolygon {
  std::vector<tolmek::CanvasPoint> corners;
  tolmek::Colour fill, pen;
  int penWidth;
  // Corners compare in order, so the same outline begun at another corner is unequal.
  friend bool operator==(const PaintedPolygon&, const PaintedPolygon&) = default;
};

class RecordingSink final : public tolmek::PaintSink {
 public:
  struct Clear {
    std::int64_t left, top, right, bottom;
    tolmek::Colour colour;
  };

  int Width() const override { return tolmek::kAreaWidth; }
  int Height() const override { return tolmek::kAreaHeight; }
  void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                tolmek::Colour colour) override {
    clears.push_back({left, top, right, bottom, colour});
  }
  void Polygon(std::span<const tolmek::CanvasPoint> corners, tolmek::Colour fill, tolmek::Colour pen,
               int penWidth) override {
    // Copies the corners, since the span only borrows the caller's storage.
    polygons.push_back({{corners.begin(), corners.end()}, fill, pen, penWidth});
  }

  // Two separate lists: how rectangles and polygons interleaved is not kept.
  std::vector<Clear> clears;
  std::vector<PaintedPolygon> polygons;
};
