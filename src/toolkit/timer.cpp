/*
 * Passes on a tick source's ticks while enabled with a positive interval; both setters store the
 * new value, then rearm.
 */
#include "timer.h"

#include <stdexcept>

namespace tolmek::toolkit {

Timer::Timer(QObject* parent, std::unique_ptr<TickSource> ticks) : QObject(parent), ticks_(std::move(ticks)) {
  connect(ticks_.get(), &TickSource::fired, this, &Timer::tick);
}

void Timer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;  // the same value must not restart a running timer
  interval_ = milliseconds;
  Rearm();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Rearm();
}

// Stops first, so that an interval of 0 or less leaves no ticks of the old one running.
void Timer::Rearm() {
  ticks_->Stop();
  if (!enabled_ || interval_ <= 0) return;
  if (!ticks_->Start(interval_)) throw std::runtime_error("Not enough timers available");
}

}  // namespace tolmek::toolkit
