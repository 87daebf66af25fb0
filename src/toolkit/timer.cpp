#include "timer.h"

#include <stdexcept>

namespace tolmek::toolkit {

Timer::Timer(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::tick);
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

void Timer::Rearm() {
  timer_.stop();
  if (!enabled_ || interval_ <= 0) return;
  timer_.start(interval_);
  // A failed start still reports isActive() in Qt 6.4; the id tells.
  if (timer_.timerId() <= 0) {
    timer_.stop();
    throw std::runtime_error("Not enough timers available");
  }
}

}  // namespace tolmek::toolkit
