// Writes the JPEG seeds of the fuzz_jpeg corpus with our own encoder: a tiny
// picture, whole and cut off halfway through its coded data.
//
// usage: make_jpeg_seeds FOLDER

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "jpeg_write.h"

namespace {

using tolmek::jpeg::RgbImage;

// A few hundred bytes, most of them tables; every component varies, so each
// block codes more than its mean.
RgbImage TinyPicture() {
  constexpr int kWidth = 16, kHeight = 8;
  RgbImage image{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      image.pixels.push_back(static_cast<std::uint8_t>(16 * x));
      image.pixels.push_back(static_cast<std::uint8_t>(32 * y));
      image.pixels.push_back(static_cast<std::uint8_t>(255 - 8 * (x + y)));
    }
  }
  return image;
}

// Halfway through the coded data that follows the start-of-scan segment.
std::size_t ScanMiddle(const std::vector<std::uint8_t>& jpeg) {
  constexpr std::array<std::uint8_t, 2> kSos{0xFF, 0xDA};
  const auto sos =
      static_cast<std::size_t>(std::search(jpeg.begin(), jpeg.end(), kSos.begin(), kSos.end()) - jpeg.begin());
  const std::size_t dataStart = sos + 2 + (std::size_t{jpeg[sos + 2]} << 8 | jpeg[sos + 3]);
  return (dataStart + jpeg.size()) / 2;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::size_t count) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(count));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_jpeg_seeds FOLDER\n";
    return 1;
  }
  const auto encoded = tolmek::jpeg::EncodeJpeg(TinyPicture(), 75);
  if (const auto* error = std::get_if<tolmek::jpeg::JpegError>(&encoded)) {
    std::cerr << error->message << '\n';
    return 1;
  }
  const auto& bytes = std::get<std::vector<std::uint8_t>>(encoded);
  const std::string folder = argv[1];
  if (!Write(folder + "/tiny.jpg", bytes, bytes.size()) ||
      !Write(folder + "/tiny-truncated.jpg", bytes, ScanMiddle(bytes))) {
    std::cerr << "cannot write into " << folder << '\n';
    return 1;
  }
  return 0;
}
