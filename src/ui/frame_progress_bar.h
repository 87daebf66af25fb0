#pragma once
// How far a long frame has got: a bar below the drawing area, shown once a
// frame has taken a while, and a busy cursor over the area meanwhile.

#include <QProgressBar>

#include <memory>

#include "frame_scheduler.h"
#include "tick_source.h"

class FrameProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  // Placed below area, in its parent; delay ticks when a frame has run long
  // enough for the bar to show.
  FrameProgressBar(const tolmek::FrameScheduler& frames, QWidget& area,
                   std::unique_ptr<tolmek::toolkit::TickSource> delay);

  // How long a frame runs before the bar shows; 0 shows it at once.
  void SetDelay(int milliseconds) { delayMs_ = milliseconds; }

 private:
  void RunnerBusy(bool busy);
  void Progressed(double fraction);
  void DelayPassed();

  QWidget& area_;
  std::unique_ptr<tolmek::toolkit::TickSource> delay_;
  int delayMs_ = 500;  // long enough that ordinary frames never show it
  bool busy_ = false;
};
