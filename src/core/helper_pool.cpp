#include "helper_pool.h"

#include <algorithm>
#include <system_error>

namespace tolmek {

HelperPool::HelperPool(int helpers) {
  for (int k = 1; k <= std::min(helpers, kMostWorkers - 1); ++k) {
    try {
      threads_.emplace_back([this, k] { Serve(k); });
    } catch (const std::system_error&) {
      break;  // a share needs no helper at all
    }
  }
}

HelperPool::~HelperPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int HelperPool::HelpersForThisMachine() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, kMostWorkers - 1);
}

void HelperPool::Share(const std::function<void(int)>& work) {
  {
    const std::lock_guard lock(mutex_);
    work_ = &work;
    ++share_;
  }
  wake_.notify_all();
  // Closed however work leaves: a helper that wakes later finds nothing to
  // join, and the caller waits only for those already inside.
  struct Closing {
    HelperPool& pool;
    ~Closing() {
      std::unique_lock lock(pool.mutex_);
      pool.work_ = nullptr;
      pool.left_.wait(lock, [&] { return pool.inside_ == 0; });
    }
  } closing{*this};
  work(0);
}

void HelperPool::Serve(int worker) {
  std::uint64_t joined = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || (work_ && share_ != joined); });
    if (stopping_) return;
    joined = share_;
    const std::function<void(int)>* work = work_;
    ++inside_;
    lock.unlock();
    (*work)(worker);
    lock.lock();
    if (--inside_ == 0) left_.notify_all();
  }
}

}  // namespace tolmek
