#pragma once
// The drawing area Image1 as a control the keyboard reaches too: Tab stops on
// it, a dotted frame along its edge shows it has the focus (only then), and
// the Menu key or Shift+F10 asks for its context menu as a right click does.
// A click leaves the focus where it was.

#include "picture_box.h"

namespace tolmek {

class DrawingBox : public toolkit::PictureBox {
  Q_OBJECT

 public:
  DrawingBox(QWidget* parent, const QRect& geometry);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tolmek
