// The JPEG header reader and the decoder on arbitrary bytes: each gives a
// result or an error with a text, never a crash or a leak, and the two agree
// on what the stream is.

#include <cstdint>
#include <span>
#include <variant>

#include "fuzz_expect.h"
#include "jpeg_read.h"

namespace {

using namespace tolmek::jpeg;
using tolmek::fuzz::Expect;

void CheckError(const JpegError& error) {
  Expect(!error.message.empty(), "an error has a text");
}

void CheckImage(const RgbImage& image, const HeaderResult& header) {
  Expect(image.width > 0 && image.height > 0 && std::int64_t{image.width} * image.height <= kMaxPixels,
         "a decoded picture is within the size limits");
  Expect(image.pixels.size() == std::size_t{3} * static_cast<std::size_t>(image.width) * image.height,
         "three bytes a pixel");
  // A stream that decodes has a readable header naming the same size.
  const auto* read = std::get_if<JpegHeader>(&header);
  Expect(read != nullptr, "the header of a decodable stream reads");
  Expect(read->width == image.width && read->height == image.height, "header and picture agree on the size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> stream(data, size);
  const HeaderResult header = ReadJpegHeader(stream);
  if (const auto* error = std::get_if<JpegError>(&header)) CheckError(*error);

  const DecodeResult decoded = DecodeJpeg(stream);
  if (const auto* error = std::get_if<JpegError>(&decoded)) {
    CheckError(*error);
  } else {
    CheckImage(std::get<RgbImage>(decoded), header);
  }
  return 0;
}
