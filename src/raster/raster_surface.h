#pragma once
// The pixel words the scan converters write into.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "raster_math.h"

namespace tolmek::raster {

// Sets count words to word. The compiler leaves a loop of 32-bit stores
// scalar, several times slower than the library's memset on long spans; a
// word of four equal bytes is a memset, any other one goes in 64-byte blocks.
inline void FillWords(std::uint32_t* first, std::size_t count, std::uint32_t word) {
  const auto byte = static_cast<std::uint8_t>(word);
  if (word == 0x01010101u * byte) {
    std::memset(first, byte, count * sizeof(word));
    return;
  }
  std::array<std::uint32_t, 16> block;
  block.fill(word);
  for (; count >= block.size(); count -= block.size(), first += block.size()) {
    std::memcpy(first, block.data(), sizeof(block));
  }
  std::fill_n(first, count, word);
}

struct Surface {
  std::uint32_t* words;
  std::int64_t width, height;

  Range Columns() const { return Range{0, width - 1}; }

  // Sets the pixels of row y (on the surface) whose x lies in columns, after
  // clipping them to the surface.
  void Span(std::int64_t y, Range columns, std::uint32_t word) const {
    if (!Clip(columns)) return;
    FillWords(words + y * width + columns.lo, static_cast<std::size_t>(columns.hi - columns.lo + 1), word);
  }

  // The same from pattern, a row of at least width copies of the word: the
  // library's copy uses the widest stores the processor has, which long spans
  // repay. The few pixels of a sliver's row take two stores that may overlap
  // (of four words, two or one), whatever their number.
  void SpanFrom(std::int64_t y, Range columns, const std::uint32_t* pattern) const {
    if (!Clip(columns)) return;
    std::uint32_t* const first = words + y * width + columns.lo;
    const auto count = static_cast<std::size_t>(columns.hi - columns.lo + 1);
    constexpr std::size_t kShortSpan = 8;
    if (count > kShortSpan) {
      std::memcpy(first, pattern, count * sizeof(*pattern));
    } else if (count >= 4) {
      std::memcpy(first, pattern, 4 * sizeof(*pattern));
      std::memcpy(first + count - 4, pattern, 4 * sizeof(*pattern));
    } else if (count >= 2) {
      std::memcpy(first, pattern, 2 * sizeof(*pattern));
      std::memcpy(first + count - 2, pattern, 2 * sizeof(*pattern));
    } else {
      *first = *pattern;
    }
  }

 private:
  bool Clip(Range& columns) const {
    columns.lo = std::max<std::int64_t>(columns.lo, 0);
    columns.hi = std::min(columns.hi, width - 1);
    return !columns.Empty();
  }
};

}  // namespace tolmek::raster
