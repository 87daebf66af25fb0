#include "raster_math.h"

#include <cmath>

namespace tolmek::raster {

Wide ISqrt(Wide v) {
  // The extended estimate is within one of the root; step it onto the floor.
  auto s = static_cast<Wide>(std::sqrt(static_cast<long double>(v)));
  while (s > 0 && s * s > v) --s;
  while ((s + 1) * (s + 1) <= v) ++s;
  return s;
}

void KeepAtLeast(Range& range, Wide a, Wide b) {
  // The bound itself may lie far beyond 64 bits; only where it falls within
  // the range is it narrowed.
  if (a > 0) {
    const Wide bound = CeilDiv(b, a);
    if (bound > range.hi) {
      range = Range{};
    } else if (bound > range.lo) {
      range.lo = static_cast<std::int64_t>(bound);
    }
  } else if (a < 0) {
    const Wide bound = FloorDiv(b, a);
    if (bound < range.lo) {
      range = Range{};
    } else if (bound < range.hi) {
      range.hi = static_cast<std::int64_t>(bound);
    }
  } else if (b > 0) {
    range = Range{};
  }
}

}  // namespace tolmek::raster
