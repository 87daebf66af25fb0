#pragma once
// A walk over a JPEG stream's marker segments. The libjpeg 6.2 API does not
// say which frame marker (SOFn) a stream carries, and only SOF0 is baseline.

#include <cstdint>
#include <optional>
#include <span>

namespace tolmek::jpeg {

// The code of the first frame marker (0xC0 ... 0xCF, not DHT, JPG or DAC),
// or nothing when the segments before it are not well formed.
std::optional<std::uint8_t> FrameMarker(std::span<const std::uint8_t> stream);

}  // namespace tolmek::jpeg
