#pragma once
// The palette picture Image2 as a control the keyboard can use as well: Tab
// reaches it, the arrow keys move a current cell over its 2 x 14 cells, and
// Space or Return picks that cell as a left click at the cell's centre does
// (the same mousePressed signal, so the same handler). The current cell is
// marked only while the palette has the focus; the picture itself never
// changes, so every pixel still picks its own colour.

#include <QPoint>

#include "picture_box.h"

namespace tolmek {

class PaletteBox : public toolkit::PictureBox {
  Q_OBJECT

 public:
  // The palette drawn, with its top-left corner at topLeft.
  PaletteBox(QWidget* parent, QPoint topLeft);

  int CurrentColumn() const { return column_; }
  int CurrentRow() const { return row_; }
  void SetCurrentCell(int column, int row);

  // Where a pick of the cell presses: inside its colour square.
  static QPoint CellCentre(int column, int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The current cell's colour as the accessible description says it.
  void Describe();

  int column_ = 0, row_ = 0;
};

}  // namespace tolmek
