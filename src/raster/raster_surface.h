#pragma once
// The pixel words the scan converters write into.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "raster_math.h"

namespace tolmek::raster {

struct Surface {
  std::uint32_t* words;
  std::int64_t width, height;

  Range Columns() const { return Range{0, width - 1}; }

  // Sets the pixels of row y (on the surface) whose x lies in columns, after
  // clipping them to the surface.
  void Span(std::int64_t y, Range columns, std::uint32_t word) const {
    columns.lo = std::max<std::int64_t>(columns.lo, 0);
    columns.hi = std::min(columns.hi, width - 1);
    if (columns.Empty()) return;
    std::uint32_t* row = words + static_cast<std::ptrdiff_t>(y * width);
    std::fill(row + columns.lo, row + columns.hi + 1, word);
  }
};

}  // namespace tolmek::raster
