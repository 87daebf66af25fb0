#pragma once
// Exact integer arithmetic shared by the scan converters. Corner coordinates
// stay within ±kCoordinateLimit, so every product they need fits 128 bits.

#include <algorithm>
#include <cstdint>

namespace tolmek::raster {

__extension__ using Wide = __int128;

// Corners are clamped to this before any arithmetic: 256 times what the view
// pipeline can produce at 1x (64 times at 4 device pixels to a pixel), and
// small enough that squared lengths times the pen width squared stay far
// below 2^127.
inline constexpr std::int64_t kCoordinateLimit = std::int64_t{1} << 48;

// floor(a / b) for b != 0.
inline Wide FloorDiv(Wide a, Wide b) {
  // The 128-bit division is a library call several times slower; nearly all
  // operands of an on-screen drawing fit the hardware's. The bound also keeps
  // INT64_MIN / -1 out.
  constexpr Wide kNarrow = Wide{1} << 62;
  Wide q, r;
  if (a > -kNarrow && a < kNarrow && b > -kNarrow && b < kNarrow) {
    const auto a64 = static_cast<std::int64_t>(a), b64 = static_cast<std::int64_t>(b);
    q = a64 / b64;
    r = a64 % b64;
  } else {
    q = a / b;
    r = a % b;
  }
  if (r != 0 && (r < 0) != (b < 0)) --q;
  return q;
}
inline Wide CeilDiv(Wide a, Wide b) { return -FloorDiv(-a, b); }

// The integers lo ... hi, none when lo > hi.
struct Range {
  std::int64_t lo = 0, hi = -1;
  constexpr bool Empty() const { return lo > hi; }
};

// Keeps those t in range with a * t >= b.
void KeepAtLeast(Range& range, Wide a, Wide b);

// The smallest range holding both; an empty one adds nothing.
constexpr Range Hull(const Range& r, const Range& s) {
  if (r.Empty()) return s;
  if (s.Empty()) return r;
  return Range{std::min(r.lo, s.lo), std::max(r.hi, s.hi)};
}

}  // namespace tolmek::raster
