#pragma once
// Where a timer's ticks come from: the platform's timer in the program, or
// one a test fires by hand, so that no test waits on the clock.

#include <QObject>

#include <memory>

namespace tolmek::toolkit {

class TickSource : public QObject {
  Q_OBJECT

 public:
  // Ticks every milliseconds from now on, started afresh if it ticked
  // already. False when the platform has no timer left: it then does not tick.
  virtual bool Start(int milliseconds) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;

 signals:
  void fired();
};

// The platform's timer, as precise as it can be.
std::unique_ptr<TickSource> MakePlatformTicks();

}  // namespace tolmek::toolkit
