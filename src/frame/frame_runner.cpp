/*
 * Runs each job on a std::thread of its own; Join must come between two Starts, because assigning
 * over a joinable std::thread terminates the process.
 */
#include "frame_runner.h"

#include <thread>

#include "helper_pool.h"

namespace tolmek {

namespace {

class ThreadRunner final : public FrameRunner {
 public:
  // Joining first keeps helpers_ alive for a job still running.
  ~ThreadRunner() override { Join(); }
  WorkSharing* Helpers() override { return &helpers_; }
  void Start(std::function<void()> job) override { thread_ = std::thread(std::move(job)); }
  void Join() override {
    if (thread_.joinable()) thread_.join();
  }

 private:
  HelperPool helpers_{HelperPool::HelpersForThisMachine()};
  std::thread thread_;
};

}  // namespace

std::unique_ptr<FrameRunner> MakeThreadRunner() { return std::make_unique<ThreadRunner>(); }

}  // namespace tolmek
