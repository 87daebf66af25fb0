#pragma once
// Lets one thread stop a frame another thread is making, and see how far it
// has got. The frame looks at it between its stages and every few thousand
// faces it paints.

#include <atomic>

namespace tolmek {

// Thrown out of a frame that was asked to stop. Not an std::exception: it is
// never an error to show.
struct FrameCancelled {};

class FrameControl {
 public:
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

  // Fraction of the frame done, 0 ... 1.
  double Progress() const { return progress_.load(std::memory_order_relaxed); }

  // Records the progress, then throws FrameCancelled if the frame was asked to stop.
  void CheckPoint(double progress) {
    progress_.store(progress, std::memory_order_relaxed);
    if (Cancelled()) throw FrameCancelled{};
  }

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<double> progress_{0};
};

}  // namespace tolmek
