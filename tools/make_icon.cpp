// Renders the program's icon, the SVG the package installs, to PNG files of
// the sizes window managers show, for the windows to carry as a resource:
// Qt reads SVG only through the qt6-svg plugin, which a machine running the
// program need not have.
//
// usage: make_icon ICON.svg OUT_FOLDER SIZE...   (writes OUT_FOLDER/tolmek-SIZE.png)

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: make_icon ICON.svg OUT_FOLDER SIZE...\n", stderr);
    return 1;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "make_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    if (size <= 0) {
      std::fprintf(stderr, "make_icon: bad size %s\n", argv[i]);
      return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    const QString out = QStringLiteral("%1/tolmek-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG")) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
