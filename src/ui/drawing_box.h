#pragma once
// The drawing area Image1 as a control the keyboard reaches too: Tab stops on
// it, a dotted frame along its edge shows it has the focus (only then), and
// the Menu key or Shift+F10 asks for its context menu as a right click does.
// A click leaves the focus where it was. It says when the screen's device
// pixels to a pixel change, so that the picture is drawn again for them.

#include "picture_box.h"

namespace tolmek {

class DrawingBox : public toolkit::PictureBox {
  Q_OBJECT

 public:
  DrawingBox(QWidget* parent, const QRect& geometry);

  // The ratio a picture is drawn at for the screen the control is on: its
  // device pixel ratio, within what the drawing takes (1 ... 4).
  double ScreenRatio() const;

 signals:
  // The control has come to a screen of another ratio (the window moved, or
  // the screen's scale changed).
  void screenRatioChanged();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CheckScreenRatio();

  double ratio_;  // the ScreenRatio last seen
};

}  // namespace tolmek
