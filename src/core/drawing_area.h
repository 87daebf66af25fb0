#pragma once
// The drawing area the prism is fitted into and painted on.

#include <cstdint>

namespace tolmek {

// Its size in pixels; it never changes.
inline constexpr std::int32_t kAreaWidth = 489;
inline constexpr std::int32_t kAreaHeight = 481;
// Pixels left free around a drawing that is scaled to fit (half on each side).
inline constexpr std::int32_t kFitMargin = 50;

}  // namespace tolmek
