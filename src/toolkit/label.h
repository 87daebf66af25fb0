#pragma once
// A label as the forms place them: named, at a fixed place, its text drawn
// from the top-left corner.

#include <QLabel>
#include <QRect>
#include <QString>

namespace tolmek::toolkit {

inline QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  return label;
}

}  // namespace tolmek::toolkit
