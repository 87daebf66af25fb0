#include "frame_runner.h"

#include <thread>

namespace tolmek {

namespace {

class ThreadRunner final : public FrameRunner {
 public:
  ~ThreadRunner() override { Join(); }
  void Start(std::function<void()> job) override { thread_ = std::thread(std::move(job)); }
  void Join() override {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace

std::unique_ptr<FrameRunner> MakeThreadRunner() { return std::make_unique<ThreadRunner>(); }

}  // namespace tolmek
