#include "picture_files.h"

#include <QBuffer>

#include <utility>

#include "file_output.h"
#include "svg_sink.h"

namespace tolmek::toolkit {

namespace {

// 96 dots per inch, the screen the area's pixels were made for, in dots per
// metre. A QImage takes the screen's by default, and the PNG records it: the
// window's and tolmek-render's (which has no screen) would differ.
constexpr int kDotsPerMetre = 3780;

}  // namespace

QByteArray EncodePng(const QImage& picture) {
  QImage image = picture;
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return png;
}

QString SavePng(const QString& path, const QImage& picture) {
  const QByteArray png = EncodePng(picture);
  if (png.isEmpty()) return QStringLiteral("the picture cannot be encoded as PNG");
  return WriteWholeFile(path, png);
}

QString SaveSvg(const QString& path, QSize size, const std::function<void(PaintSink& sink)>& draw) {
  // A write that fails stops the drawing on its way out.
  struct WriteFailed {
    QString why;
  };
  return WriteWholeFile(path, [&](FileOutput& file) {
    try {
      SvgSink svg(size.width(), size.height(), [&file](std::string_view text) {
        if (QString why = file.Write(text); !why.isEmpty()) throw WriteFailed{std::move(why)};
      });
      draw(svg);
      svg.Finish();
    } catch (const WriteFailed& failed) {
      return failed.why;
    }
    return QString();
  });
}

}  // namespace tolmek::toolkit
