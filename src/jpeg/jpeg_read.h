#pragma once
// Reading JPEG streams held in memory. Any stream, however damaged or hostile,
// gives either a result or an error text: never an exit, a crash or an
// allocation beyond the limits below. A stream that makes libjpeg warn (a
// truncated one only warns) counts as damaged.

#include <cstdint>
#include <span>
#include <variant>

#include "jpeg_types.h"

namespace tolmek::jpeg {

// Pictures with more pixels than this are refused before any pixel memory is
// taken (64 MiB of RGB at the most).
inline constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;
// Progressive streams with more scans than this are refused: each scan costs
// a pass over the whole picture, and a hostile stream can hold thousands.
inline constexpr int kMaxScans = 256;

using HeaderResult = std::variant<JpegHeader, JpegError>;
using DecodeResult = std::variant<RgbImage, JpegError>;

// Reads only the header: size and kind of the picture.
HeaderResult ReadJpegHeader(std::span<const std::uint8_t> stream);

// Decodes the whole picture to RGB, whatever its colour space (grey is spread
// to RGB; a space libjpeg cannot turn into RGB is an error).
DecodeResult DecodeJpeg(std::span<const std::uint8_t> stream);

}  // namespace tolmek::jpeg
