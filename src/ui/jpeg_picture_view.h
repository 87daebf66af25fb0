#pragma once
// Shows a JPEG stream as a picture at its natural size in the top-left corner.
// Creating the view reads only the stream's header; the pixels are decoded at
// the first paint and kept. A stream that cannot be read shows a short notice
// in the picture's place instead.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <QImage>
#include <QString>
#include <QWidget>

namespace tolmek {

class JpegPictureView final : public QWidget {
  Q_OBJECT

 public:
  // Keeps its own copy of the stream until it is decoded.
  explicit JpegPictureView(std::span<const std::uint8_t> stream, QWidget* parent = nullptr);

  bool IsDecoded() const { return !picture_.isNull(); }
  // The header or the pixels could not be read.
  bool HasFailed() const { return !failure_.isEmpty(); }
  // libjpeg's (or our reader's) reason, also shown as the tooltip.
  QString Failure() const { return failure_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Decode();
  void SetFailure(const std::string& reason);

  std::vector<std::uint8_t> stream_;
  QImage picture_;
  QString failure_;
};

}  // namespace tolmek
