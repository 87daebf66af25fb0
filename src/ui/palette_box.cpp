#include "palette_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "palette_picture.h"

namespace tolmek {

namespace {

constexpr int kCells = kPaletteColumns * kPaletteRows;

// A screen reader announces the palette as a colour chooser rather than as
// a plain pane.
QAccessibleInterface* PaletteAccessible(const QString&, QObject* object) {
  if (auto* palette = qobject_cast<PaletteBox*>(object)) return new QAccessibleWidget(palette, QAccessible::ColorChooser);
  return nullptr;
}

}  // namespace

PaletteBox::PaletteBox(QWidget* parent, QPoint topLeft)
    : PictureBox(parent, {topLeft, QSize(kPaletteWidth, kPaletteHeight)}) {
  DrawPalette(Bitmap());
  // Tab reaches it; a click picks as before and leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  static const bool accessible = (QAccessible::installFactory(PaletteAccessible), true);
  Q_UNUSED(accessible);
  Describe();
}

QPoint PaletteBox::CellCentre(int column, int row) {
  return {kPalettePitch * column + kPalettePitch / 2, kPalettePitch * row + kPalettePitch / 2};
}

void PaletteBox::SetCurrentCell(int column, int row) {
  column_ = std::clamp(column, 0, kPaletteColumns - 1);
  row_ = std::clamp(row, 0, kPaletteRows - 1);
  Describe();
  update();
}

void PaletteBox::Describe() {
  const QPoint centre = CellCentre(column_, row_);
  const Colour colour = Bitmap().Pixel(centre.x(), centre.y());
  const unsigned rgb = (unsigned{RedOf(colour)} << 16) | (unsigned{GreenOf(colour)} << 8) | BlueOf(colour);
  const QString hex = QString::number(rgb, 16).rightJustified(6, QLatin1Char('0')).toUpper();
  setAccessibleDescription(
      tr("Farba #%1 (riadok %2, stlpec %3)").arg(hex).arg(row_ + 1).arg(column_ + 1));
}

void PaletteBox::paintEvent(QPaintEvent* event) {
  PictureBox::paintEvent(event);
  if (!hasFocus()) return;
  // Two black rings: the outer one on the white lines round the cell, the
  // inner one on the cell's own frame, so the mark shows beside any colour.
  QPainter painter(this);
  painter.setPen(Qt::black);
  const QRect cell(kPalettePitch * column_, kPalettePitch * row_, kPalettePitch, kPalettePitch);
  painter.drawRect(cell);
  painter.drawRect(cell.adjusted(1, 1, -1, -1));
}

void PaletteBox::keyPressEvent(QKeyEvent* event) {
  // Left and Right go through the cells in reading order, Up and Down along
  // the column; each comes round at the end.
  const int index = row_ * kPaletteColumns + column_;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int next = (index + (event->key() == Qt::Key_Right ? 1 : kCells - 1)) % kCells;
      SetCurrentCell(next % kPaletteColumns, next / kPaletteColumns);
      return;
    }
    case Qt::Key_Up:
      SetCurrentCell(column_, (row_ + kPaletteRows - 1) % kPaletteRows);
      return;
    case Qt::Key_Down:
      SetCurrentCell(column_, (row_ + 1) % kPaletteRows);
      return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const QPoint centre = CellCentre(column_, row_);
      emit mousePressed(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
      return;
    }
    default:
      PictureBox::keyPressEvent(event);
  }
}

void PaletteBox::mousePressEvent(QMouseEvent* event) {
  // The cell pressed becomes the current one, so the keys go on from there.
  const QPoint at = event->position().toPoint();
  if (rect().contains(at))
    SetCurrentCell(std::max(at.x() - 1, 0) / kPalettePitch, std::max(at.y() - 1, 0) / kPalettePitch);
  PictureBox::mousePressEvent(event);
}

}  // namespace tolmek
