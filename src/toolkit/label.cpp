#include "label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "fonts.h"

namespace tolmek::toolkit {

Label::Label(QWidget* parent, const char* name, const QString& text, QPoint topLeft) : QLabel(text, parent) {
  setObjectName(QLatin1String(name));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  move(topLeft);
}

// Sized when first polished, just before its window first shows, and again
// when its font changes after that: measuring text loads the font's glyphs,
// which a window created hidden (the About window) need not do at start.
bool Label::event(QEvent* event) {
  const bool handled = QLabel::event(event);
  if (event->type() == QEvent::Polish) FitToText();
  return handled;
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_WState_Polished)) FitToText();
}

void Label::FitToText() {
  // Qt sizes a label by the text's advance, but a letter may reach past it (the
  // emboldened face's do), so the ink's right edge counts too.
  const int width = std::max(sizeHint().width(), fontMetrics().boundingRect(text()).right() + 1);
  const WindowsLine line = WindowsLineOf(font());
  baseline_ = line.ascent;
  resize(width, line.Height());
}

void Label::paintEvent(QPaintEvent*) {
  // Qt would put the baseline at its own, shorter ascent.
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(QPoint(0, baseline_), text());
}

}  // namespace tolmek::toolkit
