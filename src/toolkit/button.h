#pragma once
// A push button as the forms have them: named, at a fixed place, and pressed
// by Enter (Return or the keypad's) while it has the focus, as by space.

#include <QPushButton>
#include <QRect>
#include <QString>

namespace tolmek::toolkit {

inline QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  // Outside a dialog Qt lets Enter press only an auto-default button.
  button->setAutoDefault(true);
  return button;
}

}  // namespace tolmek::toolkit
