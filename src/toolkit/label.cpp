#include "label.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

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
  QSize size = sizeHint();
  size.setWidth(std::max(size.width(), fontMetrics().boundingRect(text()).right() + 1));
  resize(size);
}

}  // namespace tolmek::toolkit
