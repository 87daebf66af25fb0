#pragma once
// Helper threads kept alive from frame to frame, asleep between shares.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "work_sharing.h"

namespace tolmek {

class HelperPool final : public WorkSharing {
 public:
  // Starts up to helpers threads (at most kMostWorkers - 1); fewer when
  // the system refuses more.
  explicit HelperPool(int helpers);
  ~HelperPool() override;
  HelperPool(const HelperPool&) = delete;
  HelperPool& operator=(const HelperPool&) = delete;

  int Workers() const override { return static_cast<int>(threads_.size()) + 1; }
  void Share(const std::function<void(int worker)>& work) override;

  // Helpers for this machine: one fewer than its cores, as many as a share
  // takes.
  static int HelpersForThisMachine();

 private:
  void Serve(int worker);

  std::mutex mutex_;
  std::condition_variable wake_, left_;
  const std::function<void(int)>* work_ = nullptr;  // the share open now
  std::uint64_t share_ = 0;                         // counts the shares
  int inside_ = 0;                                  // helpers in work_
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tolmek
