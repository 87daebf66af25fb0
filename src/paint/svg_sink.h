#pragma once
// A drawing kept as SVG text: each rectangle and polygon painted becomes one
// element, in painting order, so that a vector editor gets the shapes the
// picture is made of. Corners stay the exact integers they were given, however
// far outside the surface.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "paint_sink.h"

namespace tolmek {

class SvgSink final : public PaintSink {
 public:
  // Gets the text in pieces of some tens of kilobytes however large the
  // drawing is, so that nothing holds all of it; it may throw to stop the
  // drawing (a write that failed), and the exception leaves the painting call.
  using Output = std::function<void(std::string_view text)>;

  // Starts the document: width x height pixels, nothing painted yet.
  SvgSink(int width, int height, Output output);

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // One <rect> of the part that lies on the surface; nothing when none does.
  void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                Colour colour) override;

  // One <polygon> filled with fillColour and outlined with penColour,
  // penWidth wide, with round joins; fewer than two corners paint nothing,
  // as on the raster.
  void Polygon(std::span<const CanvasPoint> corners, Colour fillColour, Colour penColour,
               int penWidth) override;

  // Ends the document and hands on the rest of the text; call it once, after
  // the drawing.
  void Finish();

 private:
  void Append(std::string_view text);
  void Append(std::int64_t number);
  void AppendColour(Colour colour);
  // Hands the text on once a piece is full (or, at the end, whatever is left).
  void Flush(bool all);

  int width_, height_;
  Output output_;
  std::string pending_;
  bool inPolygons_ = false;  // inside the group that shifts polygons to pixel centres
};

}  // namespace tolmek
