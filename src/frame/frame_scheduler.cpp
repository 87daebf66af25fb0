#include "frame_scheduler.h"

#include <algorithm>
#include <cassert>

#include "drawing_area.h"
#include "errors.h"

namespace tolmek {

namespace {

std::string FailureText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ErrorText(e);
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

FrameScheduler::FrameScheduler(Done done, Large large, QObject* parent)
    : QObject(parent), done_(std::move(done)), large_(large) {}

FrameScheduler::~FrameScheduler() {
  if (control_) control_->Cancel();
  if (thread_.joinable()) thread_.join();
}

void FrameScheduler::Draw(const FrameRequest& request, FrameOrigin origin) {
  if (Busy()) {
    pending_ = Job{request, origin};
    control_->Cancel();
    return;
  }
  Start({request, origin});
}

void FrameScheduler::WhenIdle(const void* key, Tick tick) {
  if (!Busy()) {
    tick(false);
    return;
  }
  const auto same = std::find_if(held_.begin(), held_.end(), [key](const auto& h) { return h.first == key; });
  if (same != held_.end()) {
    same->second = std::move(tick);
  } else {
    held_.emplace_back(key, std::move(tick));
  }
}

bool FrameScheduler::StopTicks() {
  held_.clear();
  lastFailure_.reset();  // a rotation started again reports its failure again
  if (!Busy() || running_ != FrameOrigin::Tick) return false;
  control_->Cancel();
  return !pending_;  // a press since then draws what the tick set
}

void FrameScheduler::StopAll() {
  held_.clear();
  pending_.reset();
  if (Busy()) control_->Cancel();
}

void FrameScheduler::Redraw(const FrameRequest& request, PaintSink& sink) {
  if (!Busy()) {
    maker_.Make(request, sink);
    return;
  }
  FrameMaker own;  // the worker has the scheduler's
  own.Make(request, sink);
}

std::unique_ptr<Canvas> FrameScheduler::TakeSpare() {
  return spare_ ? std::move(spare_) : MakeCanvas(kAreaWidth, kAreaHeight);
}

void FrameScheduler::Start(const Job& job) {
  running_ = job.origin;
  FrameResult result{job.request, job.origin, TakeSpare(), nullptr};
  try {
    if (large_ == Large::OnWorker && !maker_.IsQuick(job.request)) {
      maker_.Check(job.request);  // a mesh that cannot fit is refused at once
      StartOnWorker(std::move(result));
      return;
    }
    maker_.Make(result.request, *result.picture);
  } catch (const std::exception&) {
    result.error = std::current_exception();
  }
  Finished(result, false);
}

void FrameScheduler::StartOnWorker(FrameResult result) {
  assert(!Busy());
  control_ = std::make_shared<FrameControl>();
  // Shared so the queued call below can carry it; one thread at a time touches it.
  auto shared = std::make_shared<FrameResult>(std::move(result));
  thread_ = std::thread([this, result = shared, control = control_] {
    bool stopped = false;
    try {
      maker_.MakeChecked(result->request, *result->picture, control.get());
    } catch (const FrameCancelled&) {
      stopped = true;
    } catch (...) {
      result->error = std::current_exception();
    }
    // Dropped unharmed if the scheduler is destroyed first: its destructor
    // joins this thread, and Qt discards calls queued for a deleted object.
    QMetaObject::invokeMethod(
        this,
        [this, result, control, stopped] {
          thread_.join();
          Finished(*result, stopped || control->Cancelled());
          if (!Busy()) emit busyChanged(false);
        },
        Qt::QueuedConnection);
  });
  emit busyChanged(true);
}

void FrameScheduler::Finished(FrameResult& result, bool dropped) {
  if (dropped) {
    spare_ = std::move(result.picture);
  } else {
    Deliver(result);
  }
  // What came meanwhile. Delivering may have run a nested event loop (an
  // error box) in which ticks started another frame; whatever finds the
  // scheduler busy again waits for that one.
  if (pending_ && !Busy()) {
    const Job next = *std::exchange(pending_, std::nullopt);
    Start(next);
  }
  for (auto held = std::exchange(held_, {}); auto& [key, tick] : held) {
    if (Busy()) {
      WhenIdle(key, std::move(tick));  // a tick run just now started a frame
    } else {
      tick(true);
    }
  }
}

void FrameScheduler::Deliver(FrameResult& result) {
  if (!result.error) {
    lastFailure_.reset();
    done_(result);
    if (result.picture) spare_ = std::move(result.picture);
    return;
  }
  // A failed frame's picture was not touched by the caller: it is drawn on next.
  spare_ = std::move(result.picture);
  std::string text = FailureText(result.error);
  if (result.origin == FrameOrigin::Tick && lastFailure_ == text) return;
  lastFailure_ = std::move(text);
  done_(result);
}

}  // namespace tolmek
