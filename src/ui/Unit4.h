#pragma once
// Form4: the About window. Created hidden with the program, shown modeless
// from the main window's menu with show(); its close box only hides it.

#include <QLabel>
#include <QShowEvent>
#include <QWidget>

#include "jpeg_picture_view.h"

class TForm4 : public QWidget {
  Q_OBJECT

 public:
  // With a parent it is still a window of its own, destroyed with the parent.
  explicit TForm4(QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  tolmek::JpegPictureView* Image1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool shownBefore_ = false;
};
