#pragma once
// A label as the forms place them: named, at a fixed top-left corner, its text
// drawn from that corner, and sized to its text from there, so the whole text
// shows whatever the font; a font set later sizes it again.

#include <QLabel>
#include <QPoint>
#include <QString>

namespace tolmek::toolkit {

class Label : public QLabel {
 public:
  Label(QWidget* parent, const char* name, const QString& text, QPoint topLeft);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitToText();
};

}  // namespace tolmek::toolkit
