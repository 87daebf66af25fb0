#pragma once
// A picture control whose canvas is a bitmap of the control's size: our own
// raster surface, shown unscaled, with the canvas's pen and brush.

#include <QWidget>

#include "colour.h"
#include "raster_canvas.h"

namespace tolmek::toolkit {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  // A width x height control whose bitmap starts white, pen black width 1,
  // brush white.
  PictureBox(QWidget* parent, const QRect& geometry);

  RasterCanvas& Canvas() { return canvas_; }
  const RasterCanvas& Canvas() const { return canvas_; }

  // The canvas tools, kept as the toolkit keeps them; painting code reads them.
  Colour PenColour = kBlack;
  int PenWidth = 1;
  Colour BrushColour = kWhite;

  // Fills the rectangle (0, 0) - (right, bottom) with the brush colour, clipped
  // to the bitmap, and repaints.
  void FillWithBrush(int right, int bottom);

 signals:
  // Any mouse button pressed on the picture, at (x, y) in the picture's pixels.
  void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  RasterCanvas canvas_;
};

}  // namespace tolmek::toolkit
