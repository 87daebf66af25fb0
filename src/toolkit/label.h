#pragma once
// A label as the forms place them: named, at a fixed top-left corner, sized
// to its text from there, so the whole text shows whatever the font, and laid
// out as the original platform did: as high as the font's Windows line, with
// the text's baseline at its Windows ascent below the top (see WindowsLine).
// A font set later sizes it again.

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
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToText();

  int baseline_ = 0;  // below the top, in pixels
};

}  // namespace tolmek::toolkit
