#include "raster_canvas.h"

#include <algorithm>
#include <cassert>

#include "raster_line.h"
#include "raster_math.h"
#include "raster_wide_pen.h"

namespace tolmek {

namespace {

using raster::Wide;

// Colour keeps red in the low byte; the words are 0xFFRRGGBB.
std::uint32_t ToWord(Colour c) {
  return 0xFF000000u | (std::uint32_t{RedOf(c)} << 16) | (std::uint32_t{GreenOf(c)} << 8) | BlueOf(c);
}

Colour FromWord(std::uint32_t word) {
  return MakeColour(static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                    static_cast<std::uint8_t>(word));
}

// The corners' bounding box, inclusive.
struct Box {
  std::int64_t left, top, right, bottom;
};

Box BoundingBox(std::span<const CanvasPoint> corners) {
  Box box{corners.front().x, corners.front().y, corners.front().x, corners.front().y};
  for (const CanvasPoint& p : corners) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
  }
  return box;
}

// Corners on one line enclose nothing; the slivers of a many-sided prism are
// mostly such, and this spares them a pass over every row they span.
bool AllCollinear(std::span<const CanvasPoint> corners) {
  const CanvasPoint o = corners.front();
  const auto other = std::find_if(corners.begin(), corners.end(), [&](const CanvasPoint& p) { return p != o; });
  if (other == corners.end()) return true;
  const Wide dx = other->x - o.x, dy = other->y - o.y;
  return std::all_of(corners.begin(), corners.end(),
                     [&](const CanvasPoint& p) { return (p.x - o.x) * dy == (p.y - o.y) * dx; });
}

// Rows a polygon must span before the collinearity check pays for itself.
constexpr std::int64_t kSliverRows = 8;

// Corners of a polygon whose edges are looked for in the held outline: a
// prism's faces have at most four, and the search is by pairs.
constexpr std::size_t kFewCorners = 8;

}  // namespace

RasterCanvas::RasterCanvas(int width, int height, Colour background)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      words_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), ToWord(background)),
      clean_(ToWord(background)) {}

void RasterCanvas::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                            Colour colour) {
  PaintHeldOutline();
  last_.penWidth = 0;
  const Rect rect = OnSurface({left, top, right, bottom});
  if (rect.Empty()) return;
  const std::uint32_t word = ToWord(colour);
  if (word == clean_) {
    // Outside the dirty box the pixels hold the colour already.
    Paint({std::max(rect.left, dirty_.left), std::max(rect.top, dirty_.top), std::min(rect.right, dirty_.right),
           std::min(rect.bottom, dirty_.bottom)},
          word);
    const bool coversDirty = rect.left <= dirty_.left && rect.top <= dirty_.top && rect.right >= dirty_.right &&
                             rect.bottom >= dirty_.bottom;
    if (coversDirty) dirty_ = {};
    return;
  }
  Paint(rect, word);
  if (rect.left == 0 && rect.top == 0 && rect.right == width_ && rect.bottom == height_) {
    clean_ = word;
    dirty_ = {};
  } else {
    MarkDirty(rect);
  }
}

void RasterCanvas::Paint(Rect rect, std::uint32_t word) {
  if (rect.Empty()) return;
  // Whole rows are one block.
  const bool wholeRows = rect.left == 0 && rect.right == width_;
  const auto rowWords = static_cast<std::size_t>(wholeRows ? (rect.bottom - rect.top) * width_ : rect.right - rect.left);
  const std::int64_t rows = wholeRows ? 1 : rect.bottom - rect.top;
  std::uint32_t* const first = words_.data() + rect.top * width_ + rect.left;
  for (std::int64_t y = 0; y < rows; ++y) raster::FillWords(first + y * width_, rowWords, word);
}

RasterCanvas::Rect RasterCanvas::OnSurface(Rect rect) const {
  return {std::max<std::int64_t>(rect.left, 0), std::max<std::int64_t>(rect.top, 0),
          std::min<std::int64_t>(rect.right, width_), std::min<std::int64_t>(rect.bottom, height_)};
}

void RasterCanvas::MarkDirty(Rect rect) {
  rect = OnSurface(rect);
  if (rect.Empty()) return;
  dirty_ = dirty_.Empty() ? rect
                          : Rect{std::min(dirty_.left, rect.left), std::min(dirty_.top, rect.top),
                                 std::max(dirty_.right, rect.right), std::max(dirty_.bottom, rect.bottom)};
}

void RasterCanvas::Polygon(std::span<const CanvasPoint> corners, Colour fillColour, Colour penColour,
                           int penWidth) {
  if (corners.size() < 2) return;  // a lone corner is no polygon
  penWidth = std::clamp(penWidth, 1, raster::kMaxWidePen);
  Box box = BoundingBox(corners);
  constexpr std::int64_t kLimit = raster::kCoordinateLimit;
  const bool withinLimit = std::min(box.left, box.top) >= -kLimit && std::max(box.right, box.bottom) <= kLimit;
  // A polygon that paints nothing leaves the held outline held.
  if (AddsNothingToLastPolygon(corners, withinLimit, fillColour, penColour, penWidth)) return;
  last_.corners.assign(corners.begin(), corners.end());
  last_.fill = fillColour;
  last_.pen = penColour;
  last_.penWidth = penWidth;

  if (!withinLimit) {
    corners = ClampedToLimit(corners);
    box = BoundingBox(corners);
  }
  // A one-pixel outline stays within the box; a wide one reaches a little beyond.
  const std::int64_t reach = penWidth == 1 ? 0 : raster::WidePenReach(penWidth);
  if (box.right + reach < 0 || box.left - reach >= width_ || box.bottom + reach < 0 || box.top - reach >= height_) {
    return;
  }
  MarkDirty({box.left - reach, box.top - reach, box.right + reach + 1, box.bottom + reach + 1});
  const std::uint32_t pen = ToWord(penColour);
  const bool thin = penWidth == 1;
  // Whatever the pens, every pixel of an edge both outlines have takes the
  // later one's colour.
  const bool repaintsEdges = thin && corners.size() <= kFewCorners;
  PaintHeldOutline(repaintsEdges ? corners : std::span<const CanvasPoint>{});
  const raster::Surface surface = View();
  if (box.bottom - box.top < kSliverRows || !AllCollinear(corners)) {
    filler_.Fill(surface, corners, ToWord(fillColour));
  }

  if (thin) {
    held_.corners.assign(corners.begin(), corners.end());
    held_.pen = pen;
    held_.held = true;
  } else {
    raster::PaintWideOutline(surface, corners, penWidth, pen, filler_);
  }
}

void RasterCanvas::PaintHeldOutline(std::span<const CanvasPoint> leftToNext) const {
  if (!held_.held) return;
  held_.held = false;
  raster::PaintThinOutline(View(), held_.corners, held_.pen, leftToNext);
}

Colour RasterCanvas::Pixel(int x, int y) const {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_);
  PaintHeldOutline();
  return FromWord(words_[static_cast<std::size_t>(y) * width_ + x]);
}

bool RasterCanvas::AddsNothingToLastPolygon(std::span<const CanvasPoint> corners, bool withinLimit,
                                             Colour fillColour, Colour penColour, int penWidth) const {
  if (penWidth != last_.penWidth || penColour != last_.pen) return false;
  const std::span<const CanvasPoint> last = last_.corners;
  if (fillColour == last_.fill && std::equal(corners.begin(), corners.end(), last.begin(), last.end())) return true;
  // Corners on one line fill nothing (beyond the limit they are moved, and
  // may leave the line). Then the outline is all there is: one band per edge
  // of non-zero length, whichever way it runs, and for a wide pen a stamp on
  // each corner. The last polygon's outline was painted last; where every
  // edge and stamp is one of its own, every pixel already has the pen's colour.
  if (!withinLimit || !AllCollinear(corners)) return false;
  const auto isCorner = [&](const CanvasPoint& p) { return std::find(last.begin(), last.end(), p) != last.end(); };
  for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
    const CanvasPoint a = corners[previous], b = corners[i];
    if (a != b && !raster::HasEdge(last, a, b)) return false;
    if (penWidth > 1 && !isCorner(b)) return false;
  }
  return true;
}

std::span<const CanvasPoint> RasterCanvas::ClampedToLimit(std::span<const CanvasPoint> corners) {
  constexpr std::int64_t kLimit = raster::kCoordinateLimit;
  clamped_.clear();
  for (const CanvasPoint& p : corners) {
    clamped_.push_back({std::clamp(p.x, -kLimit, kLimit), std::clamp(p.y, -kLimit, kLimit)});
  }
  return clamped_;
}

}  // namespace tolmek
