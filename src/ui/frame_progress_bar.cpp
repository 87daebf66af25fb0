#include "frame_progress_bar.h"

FrameProgressBar::FrameProgressBar(const tolmek::FrameScheduler& frames, QWidget& area)
    : QProgressBar(area.parentWidget()), frames_(frames), area_(area) {
  setObjectName(QStringLiteral("FrameProgress"));
  setGeometry(area.x(), area.y() + area.height() + 6, area.width(), 16);
  setRange(0, 100);
  hide();
  poll_.setInterval(100);
  connect(&poll_, &QTimer::timeout, this, &FrameProgressBar::Poll);
  connect(&frames, &tolmek::FrameScheduler::busyChanged, this, &FrameProgressBar::BusyChanged);
}

void FrameProgressBar::BusyChanged(bool busy) {
  if (busy) {
    clock_.start();
    poll_.start();
    area_.setCursor(Qt::BusyCursor);
    return;
  }
  poll_.stop();
  hide();
  area_.unsetCursor();
}

void FrameProgressBar::Poll() {
  if (clock_.elapsed() < delayMs_) return;
  setValue(static_cast<int>(frames_.Progress() * 100));
  show();
}
