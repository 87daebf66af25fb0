#include "frame_worker.h"

#include <cassert>

FrameWorker::~FrameWorker() {
  Cancel();
  if (thread_.joinable()) thread_.join();
}

void FrameWorker::Start(Frame frame, Done done) {
  assert(!Busy());
  control_ = std::make_shared<tolmek::FrameControl>();
  // Shared so the queued call below can carry it; only one thread touches it at a time.
  auto job = std::make_shared<Frame>(std::move(frame));
  thread_ = std::thread([this, job, control = control_, done = std::move(done)] {
    try {
      tolmek::Recalculate(job->state, *job->picture, job->style, control.get());
    } catch (const tolmek::FrameCancelled&) {
      job->cancelled = true;
    } catch (...) {
      job->error = std::current_exception();
    }
    // Dropped unharmed if the worker is destroyed first: its destructor joins
    // this thread, and Qt discards events posted to a deleted object.
    QMetaObject::invokeMethod(
        this,
        [this, job, control, done] {
          thread_.join();
          job->cancelled = job->cancelled || control->Cancelled();
          done(*job);
        },
        Qt::QueuedConnection);
  });
}

void FrameWorker::Cancel() {
  if (control_) control_->Cancel();
}

double FrameWorker::Progress() const { return control_ ? control_->Progress() : 0; }
