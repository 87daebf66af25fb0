/*
 * Hops from segment to segment by their length fields until a frame marker turns up, giving up at
 * the first byte that breaks the pattern.
 */
#include "jpeg_markers.h"

namespace tolmek::jpeg {
namespace {

constexpr std::uint8_t kSoi = 0xD8;

bool IsFrameMarker(std::uint8_t code) {
  return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}
// Markers with no length field after them.
bool IsStandalone(std::uint8_t code) { return code == 0x01 || (code >= 0xD0 && code <= 0xD7); }

}  // namespace

std::optional<std::uint8_t> FrameMarker(std::span<const std::uint8_t> stream) {
  if (stream.size() < 2 || stream[0] != 0xFF || stream[1] != kSoi) return std::nullopt;
  std::size_t at = 2;
  while (at < stream.size() && stream[at] == 0xFF) {
    while (at < stream.size() && stream[at] == 0xFF) ++at;  // fill bytes
    if (at == stream.size()) break;
    const std::uint8_t code = stream[at++];
    if (IsFrameMarker(code)) return code;
    if (IsStandalone(code)) continue;
    if (stream.size() - at < 2) break;
    // Big-endian, and it counts its own two bytes: 00 10 is 16, so adding it to at, which still
    // points at the length, lands on the next marker. A length past the end just ends the loop.
    const std::size_t length = std::size_t{stream[at]} << 8 | stream[at + 1];
    if (length < 2) break;
    at += length;
  }
  return std::nullopt;
}

}  // namespace tolmek::jpeg
