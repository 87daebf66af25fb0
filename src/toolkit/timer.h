#pragma once
// A timer that ticks on the UI thread, also while a modal box is open. It
// starts disabled with an interval of 1000 ms; changing the interval of an
// enabled timer restarts it, setting the same interval does nothing.

#include <QObject>

#include <memory>

#include "tick_source.h"

namespace tolmek::toolkit {

class Timer : public QObject {
  Q_OBJECT

 public:
  // Its ticks come from ticks: the platform's timer unless a test hands in its own.
  explicit Timer(QObject* parent, std::unique_ptr<TickSource> ticks = MakePlatformTicks());

  int Interval() const { return interval_; }
  // Throws std::runtime_error("Not enough timers available") when the platform
  // cannot arm the timer; the timer then stays enabled but does not tick.
  void SetInterval(int milliseconds);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // True while the platform timer runs.
  bool Ticking() const { return ticks_->Active(); }

 signals:
  void tick();

 private:
  void Rearm();

  std::unique_ptr<TickSource> ticks_;
  int interval_ = 1000;
  bool enabled_ = false;
};

}  // namespace tolmek::toolkit
