#pragma once
// Acts from inside a frame being made on a test's runner, part way through:
// a press, a stop or closing the window as the frame reaches a point.

#include <QObject>

#include <functional>

#include "frame_scheduler.h"

// Calls act once, from inside the frame on the runner, when its progress
// first reaches at; returns the progress last told.
class AtProgress {
 public:
  AtProgress(const tolmek::FrameScheduler& frames, double at, std::function<void()> act) {
    QObject::connect(&frames, &tolmek::FrameScheduler::progressed, &context_, [this, at, act](double p) {
      last_ = p;
      if (p >= at && !acted_) {
        acted_ = true;
        actedAt_ = p;
        act();
      }
    });
  }
  double Last() const { return last_; }
  double ActedAt() const { return actedAt_; }
  bool Acted() const { return acted_; }

 private:
  QObject context_;
  double last_ = -1, actedAt_ = -1;
  bool acted_ = false;
};
