#pragma once
// What the JPEG reader and writer hand back.

#include <cstdint>
#include <string>
#include <vector>

namespace tolmek::jpeg {

// What a stream's header says about the picture.
struct JpegHeader {
  int width = 0;
  int height = 0;
  int components = 0;     // colour components coded in the stream
  int bitsPerSample = 0;  // sample precision
  bool baseline = false;  // baseline sequential DCT, Huffman coded (SOF0)
  bool jfif = false;      // carries a JFIF APP0 marker
};

// 8-bit RGB pixels, three bytes a pixel, rows top to bottom without padding.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Why a stream could not be read or written: libjpeg's own text, or ours.
struct JpegError {
  std::string message;
};

}  // namespace tolmek::jpeg
