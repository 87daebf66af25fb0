/*
 * Scales the drawing area's measures and the outline width by a ratio, in extended precision until
 * any rounding.
 */
#include "pixel_ratio.h"

#include <cmath>

namespace tolmek {

DeviceArea AreaAt(double ratio) {
  const Extended s = ratio;
  const auto across = [&](std::int32_t pixels) { return static_cast<std::int32_t>(std::ceil(s * pixels)); };
  return {across(kAreaWidth),
          across(kAreaHeight),
          RoundToInt64(s * (kAreaWidth / 2)),
          RoundToInt64(s * (kAreaHeight / 2)),
          s * (kAreaWidth - kFitMargin),
          s * (kAreaHeight - kFitMargin)};
}

// Ratio 1.5 and width 3 give 4.5, which rounds to 4.
int PenAt(double ratio, int width) { return static_cast<int>(RoundToInt64(static_cast<Extended>(ratio) * width)); }

}  // namespace tolmek
