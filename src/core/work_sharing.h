#pragma once
// Work a frame shares with helper threads: slices of a loop claimed one at a
// time by whichever thread is free, so a helper that is slow to come (its
// core busy) leaves its share to the others instead of holding them up.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>

#include "frame_control.h"

namespace tolmek {

// The most threads a share takes, the caller's included.
inline constexpr int kMostWorkers = 4;

class WorkSharing {
 public:
  virtual ~WorkSharing() = default;

  // Threads that may take part in a share, the caller's included: 1 ...
  // kMostWorkers.
  virtual int Workers() const = 0;

  // Calls work(0) on this thread and work(k), 0 < k < Workers(), on each
  // helper free to join in meanwhile; returns when every call has returned.
  // work must do the whole job when it is called only once, and must not
  // throw on a helper.
  virtual void Share(const std::function<void(int worker)>& work) = 0;
};

// ForEachSlice shared out: body(begin, end, worker) for each slice, on the
// thread of worker (0, the caller, alone looks at the control). Slices run
// in any order, at the same time; each once. A throw from the control stops
// the helpers at their next slice before it leaves.
template <typename Body>
void ForEachSharedSlice(WorkSharing* sharing, FrameControl* control, std::size_t count, std::size_t offset,
                        std::size_t total, Body body) {
  if (!sharing || sharing->Workers() < 2 || count <= FrameControl::kStride) {
    return ForEachSlice(control, count, offset, total,
                        [&](std::size_t begin, std::size_t end) { body(begin, end, 0); });
  }
  // A frame stopped already starts nothing, even where the helpers would
  // take every slice.
  if (control) control->Look(offset, total);
  std::atomic<std::size_t> next{0};
  sharing->Share([&](int worker) {
    for (;;) {
      const std::size_t begin = next.fetch_add(FrameControl::kStride, std::memory_order_relaxed);
      if (begin >= count) return;
      if (worker == 0 && control) {
        try {
          control->Look(offset + begin, total);
        } catch (...) {
          next.store(count, std::memory_order_relaxed);
          throw;
        }
      }
      body(begin, std::min(count, begin + FrameControl::kStride), worker);
    }
  });
}

}  // namespace tolmek
