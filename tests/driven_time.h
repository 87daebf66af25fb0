#pragma once
// Time and threads a test drives itself: ticks it fires by hand, and a frame
// runner that holds a long frame until the test runs it, on the test's own
// thread. Nothing then depends on how fast the machine is.

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <utility>

#include "frame_runner.h"
#include "tick_source.h"

// A timer's ticks, fired by the test.
class ManualTicks : public tolmek::toolkit::TickSource {
 public:
  bool Start(int milliseconds) override {
    interval_ = milliseconds;
    active_ = true;
    ++starts_;
    return true;
  }
  void Stop() override { active_ = false; }
  bool Active() const override { return active_; }

  // A tick as the platform's timer gives one: only while it is started.
  void Fire() {
    if (active_) emit fired();
  }

  int Interval() const { return interval_; }
  // How often it was started (afresh): a timer restarted loses the time it had run.
  int Starts() const { return starts_; }

 private:
  int interval_ = 0;
  bool active_ = false;
  int starts_ = 0;
};

// Holds the frame it is given until Run; the frame then runs on the test's
// thread, so whatever watches its progress sees each step as it happens and
// may act there, part way through.
class SteppedRunner : public tolmek::FrameRunner {
 public:
  void Start(std::function<void()> job) override { job_ = std::move(job); }
  // A scheduler waiting for its frame (as it is destroyed) has it run; a
  // frame told to stop stops at its first look.
  void Join() override { RunHeld(); }

  bool Holding() const { return static_cast<bool>(job_); }

  // Runs the frame held, then hands its end to whoever waits for it on this
  // thread (the call it queued).
  void Run() {
    RunHeld();
    QCoreApplication::sendPostedEvents();
  }

 private:
  void RunHeld() {
    if (auto job = std::exchange(job_, {})) job();
  }

  std::function<void()> job_;
};

// A stepped runner for a scheduler to own, with the test's handle on it.
inline std::unique_ptr<tolmek::FrameRunner> MakeSteppedRunner(SteppedRunner*& handle) {
  auto made = std::make_unique<SteppedRunner>();
  handle = made.get();
  return made;
}
