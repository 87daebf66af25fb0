#include "raster_math.h"

namespace tolmek::raster {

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
