#include "frame_progress_bar.h"

FrameProgressBar::FrameProgressBar(const tolmek::FrameScheduler& frames, QWidget& area,
                                   std::unique_ptr<tolmek::toolkit::TickSource> delay)
    : QProgressBar(area.parentWidget()), area_(area), delay_(std::move(delay)) {
  setObjectName(QStringLiteral("FrameProgress"));
  setGeometry(area.x(), area.y() + area.height() + 6, area.width(), 16);
  setRange(0, 100);
  hide();
  connect(delay_.get(), &tolmek::toolkit::TickSource::fired, this, &FrameProgressBar::DelayPassed);
  connect(&frames, &tolmek::FrameScheduler::busyChanged, this, &FrameProgressBar::RunnerBusy);
  connect(&frames, &tolmek::FrameScheduler::progressed, this, &FrameProgressBar::Progressed);
}

void FrameProgressBar::RunnerBusy(bool busy) {
  setValue(0);  // each frame starts afresh
  if (!busy) {
    if (!busy_) return;
    busy_ = false;
    delay_->Stop();
    hide();
    area_.unsetCursor();
    return;
  }
  if (!busy_) {
    busy_ = true;
    area_.setCursor(Qt::BusyCursor);
  }
  // Told for every frame, also one that follows another at once: each frame
  // has the whole delay to itself, so a rotation's short frames never show
  // the bar (it would repaint a hundred times a frame). Once shown, it stays
  // until the runner rests rather than flicker between long frames.
  if (!isHidden()) return;
  if (delayMs_ <= 0) {
    show();
  } else {
    delay_->Start(delayMs_);
  }
}

void FrameProgressBar::Progressed(double fraction) { setValue(static_cast<int>(fraction * 100)); }

void FrameProgressBar::DelayPassed() {
  delay_->Stop();
  if (busy_) show();
}
