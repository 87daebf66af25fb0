#pragma once
// A picture control: a view of a canvas of the control's size, shown unscaled
// (or a canvas of the screen's device pixels, shown one to one on them), that
// reports mouse presses in the control's pixels.

#include <QWidget>

#include <memory>

#include "canvas.h"

namespace tolmek::toolkit {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  // A control at geometry whose canvas starts white.
  PictureBox(QWidget* parent, const QRect& geometry);

  // Draw on it, then update() or repaint() to show what was drawn.
  tolmek::Canvas& Bitmap() { return *canvas_; }
  const tolmek::Canvas& Bitmap() const { return *canvas_; }

  // Takes a canvas drawn elsewhere to show, handing back the one it showed
  // before (so the two can take turns without allocating); the caller then
  // repaints, as after drawing on Bitmap(). The canvas is the control at
  // pixelRatio device pixels to a pixel (pixel_ratio.h).
  void SwapBitmap(std::unique_ptr<tolmek::Canvas>& other, double pixelRatio = 1);

 signals:
  // Any mouse button pressed on the picture, at (x, y) in the picture's pixels.
  void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Repaint, for a control that marks its focus.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::unique_ptr<tolmek::Canvas> canvas_;
  double pixelRatio_ = 1;  // of canvas_
};

}  // namespace tolmek::toolkit
