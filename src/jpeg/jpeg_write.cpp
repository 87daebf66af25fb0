/*
 * Compresses an RGB picture to JPEG bytes in memory through libjpeg. EncodeJpeg checks its input,
 * then a Compressor makes the libjpeg calls in order while VectorDestination moves the output,
 * chunk by chunk, into the Compressor's vector. A libjpeg error jumps back into Encode, which
 * returns false, and the caller gets the error text instead of bytes.
 */
#include "jpeg_write.h"

#include <array>
#include <new>
#include <string>

#include "jpeg_errors.h"

namespace tolmek::jpeg {
namespace {

// Collects libjpeg's output in a vector we own, so nothing allocated by
// libjpeg outlives a failed call.
class VectorDestination {
 public:
  explicit VectorDestination(std::vector<std::uint8_t>& out) : out_(out) {
    pub_.init_destination = Init;
    pub_.empty_output_buffer = Empty;
    pub_.term_destination = Term;
  }
  jpeg_destination_mgr* Manager() { return &pub_; }

 private:
  static VectorDestination& Of(j_compress_ptr cinfo) {
    return *reinterpret_cast<VectorDestination*>(cinfo->dest);
  }
  static void Init(j_compress_ptr cinfo) { Of(cinfo).Restart(); }
  // libjpeg calls this when the chunk is full, so all 4096 bytes are taken without looking at
  // free_in_buffer; the chunk is then refilled from its start.
  static boolean Empty(j_compress_ptr cinfo) {
    Of(cinfo).Append(cinfo, Of(cinfo).chunk_.size());
    Of(cinfo).Restart();
    return TRUE;
  }
  static void Term(j_compress_ptr cinfo) {
    // The last chunk may be part full: with 4000 bytes still free, 96 are appended.
    Of(cinfo).Append(cinfo, Of(cinfo).chunk_.size() - Of(cinfo).pub_.free_in_buffer);
  }
  void Restart() {
    pub_.next_output_byte = chunk_.data();
    pub_.free_in_buffer = chunk_.size();
  }
  // An exception must not cross libjpeg's C frames: turn it into a libjpeg
  // error once the handler is left.
  void Append(j_compress_ptr cinfo, std::size_t count) {
    bool outOfMemory = false;
    try {
      out_.insert(out_.end(), chunk_.begin(), chunk_.begin() + static_cast<std::ptrdiff_t>(count));
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
    if (outOfMemory) AbortWith(reinterpret_cast<j_common_ptr>(cinfo), "Out of memory writing JPEG");
  }

  jpeg_destination_mgr pub_{};  // first member: libjpeg's dest pointer is cast back to us
  std::array<JOCTET, 4096> chunk_{};
  std::vector<std::uint8_t>& out_;
};

class Compressor {
 public:
  Compressor() : destination_(bytes_) { cinfo_.err = InitErrorManager(errors_); }
  // Also works when creation failed early: cinfo_ starts zeroed, and libjpeg releases nothing
  // while its memory manager is null.
  ~Compressor() { jpeg_destroy_compress(&cinfo_); }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  bool Encode(const RgbImage& image, int quality);
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }
  JpegError TakeFailure() { return JpegError{FailureText(errors_)}; }

 private:
  ErrorManager errors_;
  jpeg_compress_struct cinfo_{};
  // Must stay ahead of destination_, which is constructed with a reference to it.
  std::vector<std::uint8_t> bytes_;
  VectorDestination destination_;
};

bool Compressor::Encode(const RgbImage& image, int quality) {
  // Set before the first libjpeg call, since creation itself can fail. The jump back runs no
  // destructors, so locals below must not need any.
  if (setjmp(errors_.jump) != 0) return false;
  jpeg_create_compress(&cinfo_);
  // Has to follow creation, which zeroes the struct but keeps err.
  cinfo_.dest = destination_.Manager();
  cinfo_.image_width = static_cast<JDIMENSION>(image.width);
  cinfo_.image_height = static_cast<JDIMENSION>(image.height);
  cinfo_.input_components = 3;
  cinfo_.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo_);
  jpeg_set_quality(&cinfo_, quality, TRUE);
  jpeg_start_compress(&cinfo_, TRUE);
  const std::size_t stride = std::size_t{cinfo_.image_width} * 3;
  // jpeg_write_scanlines advances next_scanline, which is what ends the loop.
  while (cinfo_.next_scanline < cinfo_.image_height) {
    // libjpeg's row type is not const, but compression only reads the rows.
    JSAMPROW row = const_cast<JSAMPLE*>(image.pixels.data()) + stride * cinfo_.next_scanline;
    jpeg_write_scanlines(&cinfo_, &row, 1);
  }
  jpeg_finish_compress(&cinfo_);
  return true;
}

}  // namespace

EncodeResult EncodeJpeg(const RgbImage& image, int quality) {
  // Signs are tested first, so the casts see only positive sizes. A 2 x 3 picture must hold
  // exactly 18 samples.
  if (image.width <= 0 || image.height <= 0 || quality < 1 || quality > 100 ||
      image.pixels.size() != std::size_t{3} * static_cast<std::size_t>(image.width) *
                                 static_cast<std::size_t>(image.height)) {
    return JpegError{"Cannot encode: bad picture size, pixel count or quality"};
  }
  Compressor compressor;
  if (!compressor.Encode(image, quality)) return compressor.TakeFailure();
  return compressor.TakeBytes();
}

}  // namespace tolmek::jpeg
