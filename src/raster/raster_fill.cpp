#include "raster_fill.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>

namespace tolmek::raster {

namespace {

// Up to this many edges every row simply asks each edge whether it crosses;
// beyond, the edges are sorted by their first row and only the crossing ones
// are kept at hand.
constexpr std::size_t kFewEdges = 8;

// A row's crossings, and a polygon's edges, are nearly always a handful:
// insertion sort beats the general one there.
template <typename Iterator, typename Less>
void SortFew(Iterator first, Iterator last, Less less) {
  if (last - first > 16) {
    std::sort(first, last, less);
    return;
  }
  for (Iterator i = first; i != last; ++i) {
    const auto value = *i;
    Iterator j = i;
    for (; j != first && less(value, *(j - 1)); --j) *j = *(j - 1);
    *j = value;
  }
}

// Sets edge to a-b as crossing the surface's rows; false when it crosses none.
bool MakeEdge(const Surface& surface, CanvasPoint a, CanvasPoint b, FillEdge& edge) {
  // A row's sample lies a hair below the row, so a horizontal edge is never
  // crossed and an edge covers the rows from its upper end up to, but not
  // including, its lower end.
  const CanvasPoint upper = a.y < b.y ? a : b, lower = a.y < b.y ? b : a;
  edge.top = std::max<std::int64_t>(upper.y, 0);
  edge.bottom = std::min(lower.y, surface.height);
  if (edge.top >= edge.bottom) return false;

  edge.dy = lower.y - upper.y;
  const std::int64_t dx = lower.x - upper.x;
  // The crossing on row y is x0 + dx (y - y0) / dy; the nudge right puts a
  // sample exactly on it to its right, so the first column counted is the ceiling.
  edge.x = upper.x;
  edge.excess = 0;
  if (edge.top != upper.y) {
    const Wide travelled = Wide{dx} * (edge.top - upper.y);
    const Wide ceiling = CeilDiv(travelled, edge.dy);
    edge.x += static_cast<std::int64_t>(ceiling);
    edge.excess = static_cast<std::int64_t>(ceiling * edge.dy - travelled);
  }
  // Steeper than 45 degrees, as most edges of small polygons are, needs no division.
  edge.stepX = std::abs(dx) < edge.dy ? (dx < 0 ? -1 : 0) : static_cast<std::int64_t>(FloorDiv(dx, edge.dy));
  edge.stepExcess = dx - edge.stepX * edge.dy;
  return true;
}

// Steps an edge that crosses the row to the next one; one that does not
// (crosses false) stays as it is. Selects rather than branches: which edges
// cross a row of a small polygon is anybody's guess.
void StepEdge(FillEdge& e, bool crosses = true) {
  e.excess -= crosses ? e.stepExcess : 0;
  const bool carry = e.excess < 0;  // never for an edge left as it was: excess lies in [0, dy)
  e.excess += carry ? e.dy : 0;
  e.x += crosses ? e.stepX + carry : 0;
}

}  // namespace

void ScanlineFiller::PaintPair(const Surface& surface, std::int64_t y, std::int64_t end, FillEdge& e, FillEdge& f) {
  // Stepped as copies, which stay in registers: through the references they
  // would be stored and loaded again on every row, the pixel stores between.
  FillEdge one = e, other = f;
  const std::uint32_t* const pattern = pattern_.data();
  for (; y < end; ++y) {
    surface.SpanFrom(y, Range{std::min(one.x, other.x), std::max(one.x, other.x) - 1}, pattern);
    StepEdge(one);
    StepEdge(other);
  }
  e = one;
  f = other;
}

void ScanlineFiller::PaintRow(const Surface& surface, std::int64_t y, std::span<FillEdge> edges) {
  std::size_t count = 0;
  for (FillEdge& e : edges) {
    const bool crosses = y >= e.top && y < e.bottom;
    crossings_[count] = e.x;
    count += crosses;
    StepEdge(e, crosses);
  }
  SortFew(crossings_.begin(), crossings_.begin() + static_cast<std::ptrdiff_t>(count), std::less<>());
  for (std::size_t k = 0; k + 1 < count; k += 2) {
    surface.SpanFrom(y, Range{crossings_[k], crossings_[k + 1] - 1}, pattern_.data());
  }
}

void ScanlineFiller::Fill(const Surface& surface, std::span<const CanvasPoint> corners,
                          std::uint32_t word) {
  // Sized, never shrunk, before the loops so that they need no checks.
  if (edges_.size() < corners.size()) {
    edges_.resize(corners.size());
    crossings_.resize(corners.size());
  }
  if (pattern_.size() < static_cast<std::size_t>(surface.width) || (!pattern_.empty() && pattern_.front() != word)) {
    pattern_.assign(static_cast<std::size_t>(surface.width), word);
  }
  std::size_t count = 0;
  std::int64_t firstRow = std::numeric_limits<std::int64_t>::max(), endRow = 0;
  for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
    FillEdge& edge = edges_[count];
    if (!MakeEdge(surface, corners[previous], corners[i], edge)) continue;
    ++count;
    firstRow = std::min(firstRow, edge.top);
    endRow = std::max(endRow, edge.bottom);
  }
  const std::span<FillEdge> edges(edges_.data(), count);

  if (edges.size() <= kFewEdges) {
    // Rows go in bands between the rows where an edge begins or ends. Where
    // just two edges cross a band, as in most of a convex polygon, the band's
    // rows need not ask every edge.
    for (std::int64_t y = firstRow; y < endRow;) {
      std::int64_t next = endRow;
      FillEdge* pair[2] = {nullptr, nullptr};
      std::size_t crossing = 0;
      for (FillEdge& e : edges) {
        if (e.top > y) {
          next = std::min(next, e.top);
        } else if (e.bottom > y) {
          next = std::min(next, e.bottom);
          if (crossing < 2) pair[crossing] = &e;
          ++crossing;
        }
      }
      if (crossing == 2) {
        PaintPair(surface, y, next, *pair[0], *pair[1]);
      } else if (crossing > 0) {
        for (std::int64_t row = y; row < next; ++row) PaintRow(surface, row, edges);
      }
      y = next;
    }
    return;
  }

  SortFew(edges.begin(), edges.end(), [](const FillEdge& e, const FillEdge& f) { return e.top < f.top; });
  active_.clear();
  std::size_t next = 0;
  std::int64_t y = 0;
  while (next < edges.size() || !active_.empty()) {
    if (active_.empty()) y = edges[next].top;  // skip rows no edge crosses
    while (next < edges.size() && edges[next].top == y) active_.push_back(edges[next++]);
    PaintRow(surface, y, active_);
    ++y;
    std::erase_if(active_, [y](const FillEdge& e) { return e.bottom <= y; });
  }
}

}  // namespace tolmek::raster
