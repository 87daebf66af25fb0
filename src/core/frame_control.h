#pragma once
// Lets one thread stop a frame another thread is making, and see how far it
// has got. The frame looks at it between its stages and every few thousand
// steps of its long loops.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <utility>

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
  static constexpr std::size_t kStride = 16384;
  void Step(std::size_t i, std::size_t count) {
    if (i % kStride != 0) return;
    Look(i, count);
  }

  // Step's look at step i of count, whatever i is.
  void Look(std::size_t i, std::size_t count) {
    CheckPoint(stageStart_ + (stageEnd_ - stageStart_) * static_cast<double>(i) / static_cast<double>(count));
  }

  // Records the progress (it never goes back), then throws FrameCancelled if
  // the frame was asked to stop.
  void CheckPoint(double progress) {
    if (progress > Progress()) {
      progress_.store(progress, std::memory_order_relaxed);
      if (watcher_) watcher_(progress);
    }
    if (Cancelled()) throw FrameCancelled{};
  }

  // Told of the progress each time it rises, on the thread making the frame,
  // before the look at the flag: it may cancel the frame there. Set before
  // the frame starts.
  void Watch(std::function<void(double progress)> watcher) { watcher_ = std::move(watcher); }

 private:
  std::function<void(double)> watcher_;
  std::atomic<bool> cancelled_{false};
  std::atomic<double> progress_{0};
  // Touched only by the thread making the frame.
  double stageStart_ = 0, stageEnd_ = 1;
};

// Calls body(begin, end) on consecutive slices of the indices 0 ... count - 1,
// each after a look at the control as step offset + begin of total: the loop
// inside a slice stays tight, free of the check.
template <typename Body>
void ForEachSlice(FrameControl* control, std::size_t count, std::size_t offset, std::size_t total, Body body) {
  for (std::size_t begin = 0; begin < count; begin += FrameControl::kStride) {
    if (control) control->Look(offset + begin, total);
    body(begin, std::min(count, begin + FrameControl::kStride));
  }
}

}  // namespace tolmek
