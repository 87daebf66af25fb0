#pragma once
// Writing a JPEG stream to memory.

#include <cstdint>
#include <variant>
#include <vector>

#include "jpeg_types.h"

namespace tolmek::jpeg {

using EncodeResult = std::variant<std::vector<std::uint8_t>, JpegError>;

// Encodes the picture as a baseline JFIF stream with libjpeg's default
// settings at quality 1 ... 100. The same pixels always give the same bytes.
EncodeResult EncodeJpeg(const RgbImage& image, int quality);

}  // namespace tolmek::jpeg
