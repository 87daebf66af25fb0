#include "label.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace tolmek::toolkit {

Label::Label(QWidget* parent, const char* name, const QString& text, QPoint topLeft) : QLabel(text, parent) {
  setObjectName(QLatin1String(name));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  move(topLeft);
  FitToText();
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitToText();
}

void Label::FitToText() {
  // Qt sizes a label by the text's advance, but a letter may reach past it (the
  // emboldened face's do), so the ink's right edge counts too.
  QSize size = sizeHint();
  size.setWidth(std::max(size.width(), fontMetrics().boundingRect(text()).right() + 1));
  resize(size);
}

}  // namespace tolmek::toolkit
