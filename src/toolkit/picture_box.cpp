#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas_image.h"

namespace tolmek::toolkit {

PictureBox::PictureBox(QWidget* parent, const QRect& geometry)
    : QWidget(parent), canvas_(MakeCanvas(geometry.width(), geometry.height())) {
  setGeometry(geometry);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SwapBitmap(std::unique_ptr<tolmek::Canvas>& other, double pixelRatio) {
  canvas_.swap(other);
  pixelRatio_ = pixelRatio;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QImage image = CanvasImage(*canvas_);
  // At the screen's own ratio Qt copies the pixels one to one; at another
  // (until the picture is drawn again for a new screen) it scales them.
  image.setDevicePixelRatio(pixelRatio_);
  QPainter(this).drawImage(0, 0, image);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

void PictureBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace tolmek::toolkit
