#include "jpeg_picture_view.h"

#include <variant>

#include <QPaintEvent>
#include <QPainter>

#include "jpeg_read.h"

namespace tolmek {

JpegPictureView::JpegPictureView(std::span<const std::uint8_t> stream, QWidget* parent)
    : QWidget(parent), stream_(stream.begin(), stream.end()) {
  const jpeg::HeaderResult header = jpeg::ReadJpegHeader(stream_);
  if (const auto* error = std::get_if<jpeg::JpegError>(&header)) SetFailure(error->message);
}

void JpegPictureView::Decode() {
  jpeg::DecodeResult result = jpeg::DecodeJpeg(stream_);
  if (const auto* error = std::get_if<jpeg::JpegError>(&result)) {
    SetFailure(error->message);
  } else {
    const jpeg::RgbImage& rgb = std::get<jpeg::RgbImage>(result);
    // Wraps the decoded rows without copying, then copies once into memory
    // the image owns, since the decoder's buffer goes away here.
    picture_ = QImage(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888)
                   .copy();
  }
  stream_ = {};  // decoded or failed: the stream is not needed again
}

void JpegPictureView::SetFailure(const std::string& reason) {
  failure_ = QString::fromStdString(reason);
  setToolTip(failure_);
}

void JpegPictureView::paintEvent(QPaintEvent*) {
  if (!IsDecoded() && !HasFailed()) Decode();
  QPainter painter(this);
  if (IsDecoded()) {
    painter.drawImage(0, 0, picture_);
    return;
  }
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                   tr("Obrazok sa nepodarilo nacitat"));
}

}  // namespace tolmek
