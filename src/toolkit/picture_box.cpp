#include "picture_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace tolmek::toolkit {

PictureBox::PictureBox(QWidget* parent, const QRect& geometry)
    : QWidget(parent), canvas_(geometry.width(), geometry.height()) {
  setGeometry(geometry);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::FillWithBrush(int right, int bottom) {
  canvas_.FillRect(0, 0, right, bottom, BrushColour);
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  // A view on the canvas's own words: no copy.
  const QImage image(reinterpret_cast<const uchar*>(canvas_.Words()), canvas_.Width(), canvas_.Height(),
                     canvas_.Width() * 4, QImage::Format_RGB32);
  QPainter(this).drawImage(0, 0, image);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace tolmek::toolkit
