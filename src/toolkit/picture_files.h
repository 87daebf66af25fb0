#pragma once
// The drawing area's picture as files: PNG of its pixels, SVG of the shapes
// it is painted from. The window's "Ulozit obrazok..." and tolmek-render
// write through these, so the two give the same bytes.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

#include "paint_sink.h"

namespace tolmek::toolkit {

// The picture encoded as PNG; empty when it cannot be.
QByteArray EncodePng(const QImage& picture);

// Writes the picture to path as PNG, whole or not at all. Returns why it
// failed, empty when it did not.
QString SavePng(const QString& path, const QImage& picture);

// Writes to path as SVG what draw paints on a surface of size pixels, whole or
// not at all, the text streamed out as it is painted. Returns why the writing
// failed, empty when it did not; what draw throws leaves no file and passes on.
QString SaveSvg(const QString& path, QSize size, const std::function<void(PaintSink& sink)>& draw);

}  // namespace tolmek::toolkit
