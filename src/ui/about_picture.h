#pragma once
// The About window's picture as a baseline JFIF stream, made at build time by
// tools/make_about_picture (see resources/README.md).

#include <cstdint>
#include <span>

namespace tolmek {

std::span<const std::uint8_t> AboutPictureJpeg();

}  // namespace tolmek
