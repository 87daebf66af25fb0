#pragma once
// Small helpers the window tests share: typing into the five fields and
// looking at the drawing area.

#include <QLineEdit>
#include <QStringList>

#include "colour.h"
#include "main_window.h"
#include "picture_box.h"

// Types the texts into the fields in reading order (Edit1, Edit4, Edit2,
// Edit3, Edit5); fields past the list keep their text.
inline void Type(TForm1& form, const QStringList& texts) {
  QLineEdit* const fields[] = {form.Edit1, form.Edit4, form.Edit2, form.Edit3, form.Edit5};
  for (int i = 0; i < texts.size(); ++i) fields[i]->setText(texts[i]);
}

// How many pixels of the drawing area are not white.
inline int PaintedPixels(const TForm1& form) {
  const tolmek::Canvas& canvas = form.Image1->Bitmap();
  int painted = 0;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) painted += canvas.Pixel(x, y) != tolmek::kWhite;
  return painted;
}
