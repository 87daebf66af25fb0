#include "svg_sink.h"

#include <algorithm>
#include <charconv>

namespace tolmek {

namespace {

// The size of the pieces handed on: few calls, little memory.
constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

SvgSink::SvgSink(int width, int height, Output output)
    : width_(width), height_(height), output_(std::move(output)) {
  pending_.reserve(kPiece + 1024);
  Append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"");
  Append(width_);
  Append("\" height=\"");
  Append(height_);
  Append("\" viewBox=\"0 0 ");
  Append(width_);
  Append(" ");
  Append(height_);
  Append("\">\n");
}

void SvgSink::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       Colour colour) {
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min<std::int64_t>(right, width_);
  bottom = std::min<std::int64_t>(bottom, height_);
  if (left >= right || top >= bottom) return;
  // A rectangle covers whole pixels: its edges lie on pixel boundaries, so it
  // stands outside the polygons' half-pixel shift.
  if (inPolygons_) {
    Append("</g>\n");
    inPolygons_ = false;
  }
  Append("<rect x=\"");
  Append(left);
  Append("\" y=\"");
  Append(top);
  Append("\" width=\"");
  Append(right - left);
  Append("\" height=\"");
  Append(bottom - top);
  Append("\" fill=\"");
  AppendColour(colour);
  Append("\"/>\n");
  Flush(false);
}

void SvgSink::Polygon(std::span<const CanvasPoint> corners, Colour fillColour, Colour penColour, int penWidth) {
  if (corners.size() < 2) return;
  if (!inPolygons_) {
    // A corner (x, y) is the centre of pixel (x, y) on the raster, which in
    // SVG's user space is (x + 0.5, y + 0.5): the group shifts the corners
    // there, so outlines fall on the pixels the picture shows them on (a
    // one-pixel line, not a blur over two) and the corners stay integers.
    Append("<g transform=\"translate(0.5 0.5)\" fill-rule=\"evenodd\" stroke-linejoin=\"round\" "
           "stroke-linecap=\"round\">\n");
    inPolygons_ = true;
  }
  Append("<polygon points=\"");
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (i > 0) Append(" ");
    Append(corners[i].x);
    Append(",");
    Append(corners[i].y);
  }
  Append("\" fill=\"");
  AppendColour(fillColour);
  Append("\" stroke=\"");
  AppendColour(penColour);
  Append("\" stroke-width=\"");
  Append(penWidth);
  Append("\"/>\n");
  Flush(false);
}

void SvgSink::Finish() {
  if (inPolygons_) Append("</g>\n");
  inPolygons_ = false;
  Append("</svg>\n");
  Flush(true);
}

void SvgSink::Append(std::string_view text) { pending_.append(text); }

void SvgSink::Append(std::int64_t number) {
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  pending_.append(digits, end);
}

void SvgSink::AppendColour(Colour colour) {
  static constexpr char kHex[] = "0123456789abcdef";
  const char text[] = {'#',
                       kHex[RedOf(colour) >> 4],   kHex[RedOf(colour) & 15],
                       kHex[GreenOf(colour) >> 4], kHex[GreenOf(colour) & 15],
                       kHex[BlueOf(colour) >> 4],  kHex[BlueOf(colour) & 15]};
  pending_.append(text, sizeof text);
}

void SvgSink::Flush(bool all) {
  if (pending_.empty() || (!all && pending_.size() < kPiece)) return;
  output_(pending_);
  pending_.clear();
}

}  // namespace tolmek
