#pragma once
// How far a long frame has got: a bar below the drawing area, shown once a
// frame has taken a while, and a busy cursor over the area meanwhile.

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include "frame_scheduler.h"

class FrameProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  // Placed below area, in its parent.
  FrameProgressBar(const tolmek::FrameScheduler& frames, QWidget& area);

  // How long a frame runs before the bar shows.
  void SetDelay(int milliseconds) { delayMs_ = milliseconds; }

 private:
  void BusyChanged(bool busy);
  void Poll();

  const tolmek::FrameScheduler& frames_;
  QWidget& area_;
  QTimer poll_;
  QElapsedTimer clock_;
  int delayMs_ = 500;  // long enough that ordinary frames never show it
};
