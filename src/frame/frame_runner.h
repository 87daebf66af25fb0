#pragma once
// What runs a frame that takes a while. The program gives each such frame a
// thread of its own; a test hands in a runner it drives itself, so that it
// can look at a frame started, part way through and done without waiting
// on the clock.

#include <functional>
#include <memory>

#include "work_sharing.h"

namespace tolmek {

class FrameRunner {
 public:
  virtual ~FrameRunner() = default;

  // Runs job once, away from the caller: on another thread, or later. Only
  // one job is started at a time.
  virtual void Start(std::function<void()> job) = 0;

  // Returns once the job started last has returned (at once if none runs).
  virtual void Join() = 0;

  // Threads that help the jobs along, kept alive as long as the runner;
  // null for none.
  virtual WorkSharing* Helpers() { return nullptr; }
};

// Runs each job on a thread of its own, helped by a thread for each other
// core.
std::unique_ptr<FrameRunner> MakeThreadRunner();

}  // namespace tolmek
