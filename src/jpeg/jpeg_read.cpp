/*
 * Decodes in two stages on one Decompressor: ReadHeader creates the libjpeg object and checks the
 * picture's size, then DecodePixels carries on from that state. Each sets its own jump target,
 * since the one set by ReadHeader is dead once it returns. Both report failure as false with the
 * text in failure_, which the public functions move into the error side of their result.
 */
#include "jpeg_read.h"

#include <string>
#include <utility>

#include "jpeg_errors.h"
#include "jpeg_markers.h"

namespace tolmek::jpeg {
namespace {

// libjpeg calls this monitor while it absorbs input, so the limit also holds inside
// jpeg_start_decompress, which reads every scan of a progressive stream before the first row comes
// out. Scan 256 passes, scan 257 aborts.
void LimitScans(j_common_ptr cinfo) {
  const auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (dinfo->progressive_mode && dinfo->input_scan_number > kMaxScans) {
    AbortWith(cinfo, "Too many scans in a progressive JPEG stream");
  }
}

// libjpeg's decompressor with everything a longjmp must not lose: state that
// lives in members survives the jump, locals of the setjmp caller may not.
class Decompressor {
 public:
  Decompressor() {
    cinfo_.err = InitErrorManager(errors_);
    progress_.progress_monitor = LimitScans;
  }
  ~Decompressor() { jpeg_destroy_decompress(&cinfo_); }  // safe even if never created
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  bool ReadHeader(std::span<const std::uint8_t> stream);
  bool DecodePixels();

  JpegHeader Header(std::span<const std::uint8_t> stream) const;
  RgbImage TakeImage() { return std::move(image_); }
  JpegError TakeFailure() { return JpegError{std::move(failure_)}; }

 private:
  bool Fail(std::string message) {
    failure_ = std::move(message);
    return false;
  }
  bool FailIfWarned() { return errors_.pub.num_warnings == 0 || Fail(FailureText(errors_)); }

  ErrorManager errors_;
  jpeg_decompress_struct cinfo_{};
  jpeg_progress_mgr progress_{};
  RgbImage image_;
  std::string failure_;
};

bool Decompressor::ReadHeader(std::span<const std::uint8_t> stream) {
  if (setjmp(errors_.jump) != 0) return Fail(FailureText(errors_));
  jpeg_create_decompress(&cinfo_);
  // Attached only now because jpeg_create_decompress zeroes the struct, keeping err but not
  // progress.
  cinfo_.progress = &progress_;
  jpeg_mem_src(&cinfo_, stream.data(), stream.size());
  jpeg_read_header(&cinfo_, TRUE);
  if (!FailIfWarned()) return false;
  // 4096 x 4096 is exactly the limit and passes; 4096 x 4097 is refused.
  if (std::int64_t{cinfo_.image_width} * cinfo_.image_height > kMaxPixels) {
    return Fail("JPEG picture too large: " + std::to_string(cinfo_.image_width) + " x " +
                std::to_string(cinfo_.image_height) + " pixels");
  }
  return true;
}

bool Decompressor::DecodePixels() {
  if (setjmp(errors_.jump) != 0) return Fail(FailureText(errors_));
  cinfo_.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo_);
  image_.width = static_cast<int>(cinfo_.output_width);
  image_.height = static_cast<int>(cinfo_.output_height);
  const std::size_t stride = std::size_t{cinfo_.output_width} * 3;
  image_.pixels.resize(stride * cinfo_.output_height);
  while (cinfo_.output_scanline < cinfo_.output_height) {
    // output_scanline counts the rows already delivered, so it indexes the next one: at width 100,
    // row 2 starts at byte 600.
    JSAMPROW row = image_.pixels.data() + stride * cinfo_.output_scanline;
    // A memory source never suspends; if libjpeg ever stops giving rows, do
    // not spin on it.
    if (jpeg_read_scanlines(&cinfo_, &row, 1) != 1) return Fail("JPEG decoder stopped early");
  }
  jpeg_finish_decompress(&cinfo_);
  // Damage in the pixel data may show only as a warning during decoding, so the count is checked
  // again before the image is accepted.
  return FailIfWarned();
}

JpegHeader Decompressor::Header(std::span<const std::uint8_t> stream) const {
  // Needs a ReadHeader that succeeded. If FrameMarker finds nothing, the empty optional compares
  // unequal and baseline is false.
  return JpegHeader{
      .width = static_cast<int>(cinfo_.image_width),
      .height = static_cast<int>(cinfo_.image_height),
      .components = cinfo_.num_components,
      .bitsPerSample = cinfo_.data_precision,
      .baseline = FrameMarker(stream) == std::uint8_t{0xC0},
      .jfif = cinfo_.saw_JFIF_marker != FALSE,
  };
}

}  // namespace

HeaderResult ReadJpegHeader(std::span<const std::uint8_t> stream) {
  Decompressor decompressor;
  if (!decompressor.ReadHeader(stream)) return decompressor.TakeFailure();
  return decompressor.Header(stream);
}

DecodeResult DecodeJpeg(std::span<const std::uint8_t> stream) {
  Decompressor decompressor;
  if (!decompressor.ReadHeader(stream) || !decompressor.DecodePixels()) return decompressor.TakeFailure();
  return decompressor.TakeImage();
}

}  // namespace tolmek::jpeg
