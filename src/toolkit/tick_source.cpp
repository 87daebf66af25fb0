#include "tick_source.h"

#include <QTimer>

namespace tolmek::toolkit {

namespace {

class PlatformTicks final : public TickSource {
 public:
  PlatformTicks() {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TickSource::fired);
  }

  bool Start(int milliseconds) override {
    timer_.start(milliseconds);
    // A failed start still reports isActive() in Qt 6.4; the id tells.
    if (timer_.timerId() > 0) return true;
    timer_.stop();
    return false;
  }
  void Stop() override { timer_.stop(); }
  bool Active() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<TickSource> MakePlatformTicks() { return std::make_unique<PlatformTicks>(); }

}  // namespace tolmek::toolkit
