#include "drawing_box.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "pixel_ratio.h"

namespace tolmek {

DrawingBox::DrawingBox(QWidget* parent, const QRect& geometry)
    : PictureBox(parent, geometry), ratio_(ScreenRatio()) {
  setFocusPolicy(Qt::TabFocus);
}

double DrawingBox::ScreenRatio() const {
  return std::clamp(devicePixelRatioF(), tolmek::kMinPixelRatio, tolmek::kMaxPixelRatio);
}

void DrawingBox::CheckScreenRatio() {
  if (ScreenRatio() == ratio_) return;
  ratio_ = ScreenRatio();
  // Not from inside a paint: the new frame is asked for once it is over.
  QMetaObject::invokeMethod(this, &DrawingBox::screenRatioChanged, Qt::QueuedConnection);
}

bool DrawingBox::event(QEvent* event) {
  // Qt tells a control that its window has gone to another screen; a
  // screen whose scale changes repaints everything, and paintEvent looks.
  if (event->type() == QEvent::ScreenChangeInternal) CheckScreenRatio();
  return PictureBox::event(event);
}

void DrawingBox::paintEvent(QPaintEvent* event) {
  CheckScreenRatio();
  PictureBox::paintEvent(event);
  if (!hasFocus()) return;
  // Along the edge, in the margin a fitted drawing leaves free.
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void DrawingBox::keyPressEvent(QKeyEvent* event) {
  // The X platform turns a press of the Menu key into a context menu event
  // itself (the key then never comes here); Shift+F10, the other key for it,
  // it passes on as a key, and keys sent straight to the control come as keys.
  const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (!menuKey && !shiftF10) {
    PictureBox::keyPressEvent(event);
    return;
  }
  const QPoint centre = rect().center();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre), event->modifiers());
  QCoreApplication::sendEvent(this, &menu);
}

}  // namespace tolmek
