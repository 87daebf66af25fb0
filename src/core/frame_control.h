#pragma once
// Lets one thread stop a frame another thread is making, and see how far it
// has got. The frame looks at it between its stages and every few thousand
// steps of its long loops.

#include <algorithm>
#include <atomic>
#include <cstddef>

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

  // The next stage covers the frame's share from start to end.
  void BeginStage(double start, double end) {
    stageStart_ = start;
    stageEnd_ = end;
    CheckPoint(start);
  }

  // Step i of count in a stage's loop; looks at the flag every kStride steps,
  // often enough to stop within milliseconds, rarely enough to cost nothing.
  void Step(std::size_t i, std::size_t count) {
    constexpr std::size_t kStride = 16384;
    if (i % kStride != 0) return;
    CheckPoint(stageStart_ + (stageEnd_ - stageStart_) * static_cast<double>(i) / static_cast<double>(count));
  }

  // Records the progress (it never goes back), then throws FrameCancelled if
  // the frame was asked to stop.
  void CheckPoint(double progress) {
    progress_.store(std::max(progress, Progress()), std::memory_order_relaxed);
    if (Cancelled()) throw FrameCancelled{};
  }

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<double> progress_{0};
  // Touched only by the thread making the frame.
  double stageStart_ = 0, stageEnd_ = 1;
};

}  // namespace tolmek
