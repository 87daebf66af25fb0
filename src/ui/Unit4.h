#pragma once
// Form4: the About window. Created hidden with the program, shown modeless
// from the main window's menu with show(); its close box and Escape only hide
// it.

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QWidget>

#include "jpeg_picture_view.h"

class TForm4 : public QWidget {
  Q_OBJECT

 public:
  // A window of dialog type: with a parent (the main window) it is transient
  // for it, so the window manager keeps it above its owner and out of the
  // task bar, and it is destroyed with it. Still modeless.
  explicit TForm4(QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  tolmek::JpegPictureView* Image1;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool shownBefore_ = false;
};
