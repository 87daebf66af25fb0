#include "frame_scheduler.h"

#include <utility>

#include "errors.h"
#include "pixel_ratio.h"

namespace tolmek {

FrameScheduler::FrameScheduler(Done done, std::unique_ptr<FrameRunner> runner, QObject* parent)
    : QObject(parent), done_(std::move(done)), runner_(std::move(runner)), maker_(runner_ ? runner_->Helpers() : nullptr) {}

FrameScheduler::~FrameScheduler() {
  if (control_) control_->Cancel();
  if (runner_) runner_->Join();
}

void FrameScheduler::Draw(const FrameRequest& request, FrameOrigin origin) { Ask({request, origin, {}, {}, {}, {}}); }

void FrameScheduler::Save(const FrameRequest& request, std::string target, SinkPainter paint) {
  Ask({request, FrameOrigin::Save, std::move(target), std::move(paint), {}, {}});
}

void FrameScheduler::SaveFrames(std::vector<FrameRequest> requests, std::string target, FramesWriter write) {
  Job job{requests.front(), FrameOrigin::Save, std::move(target), {}, {}, std::move(write)};
  job.frames = std::move(requests);
  Ask(std::move(job));
}

void FrameScheduler::Ask(Job job) {
  if (!Busy()) {
    Start(std::move(job));
    return;
  }
  if (job.IsSave()) {
    pendingSaves_.push_back(std::move(job));
    return;
  }
  pendingDraw_ = std::move(job);
  if (control_ && running_ != FrameOrigin::Save) control_->Cancel();
}

void FrameScheduler::DropDraw() {
  pendingDraw_.reset();
  if (control_ && running_ != FrameOrigin::Save) control_->Cancel();
}

void FrameScheduler::StopSaves() {
  pendingSaves_.clear();
  if (control_ && running_ == FrameOrigin::Save) control_->Cancel();
}

void FrameScheduler::StopAll() {
  pendingDraw_.reset();
  pendingSaves_.clear();
  if (control_) control_->Cancel();
}

std::unique_ptr<Canvas> FrameScheduler::TakeSpare(double pixelRatio) {
  const DeviceArea area = AreaAt(pixelRatio);
  // The spare is of the ratio asked for before; a screen of another one needs another size.
  if (spare_ && spare_->Width() == area.width && spare_->Height() == area.height) return std::move(spare_);
  return MakeCanvas(area.width, area.height);
}

void FrameScheduler::Start(Job job) {
  FrameResult result{job.request, job.origin, nullptr, std::nullopt, job.target};
  try {
    if (!job.IsSave()) result.picture = TakeSpare(job.request.pixelRatio);
    if (runner_ && (job.write || !maker_.IsQuick(job.request))) {
      maker_.Check(job.request);  // a mesh that cannot fit is refused at once
      StartOnRunner(std::move(job), std::move(result));
      return;
    }
    Make(job, result, nullptr, false);
  } catch (...) {
    result.failure = ErrorText(std::current_exception());
  }
  Deliver(result);
}

void FrameScheduler::Make(const Job& job, FrameResult& result, FrameControl* control, bool checked) {
  if (job.write) {
    MakeFrames(job, control);
    return;
  }
  const auto draw = [&](PaintSink& sink) {
    if (checked) {
      maker_.MakeChecked(job.request, sink, control);
    } else {
      maker_.Make(job.request, sink, control);
    }
  };
  if (job.paint) {
    job.paint(draw);
  } else {
    draw(*result.picture);
  }
}

void FrameScheduler::MakeFrames(const Job& job, FrameControl* control) {
  // A canvas of its own: on the runner, the spare belongs to the scheduler's thread.
  const std::unique_ptr<Canvas> canvas = MakeCanvas(kAreaWidth, kAreaHeight);
  const double count = static_cast<double>(job.frames.size());
  job.write([&](std::int32_t k) -> const PixelImage& {
    const auto index = static_cast<std::size_t>(k);
    if (!control) {
      maker_.Make(job.frames.at(index), *canvas);
      return *canvas;
    }
    // Each frame has a control of its own, its progress a share of the whole;
    // the save's control stops it through the look at the whole.
    control->CheckPoint(static_cast<double>(k) / count);
    FrameControl part;
    part.Watch([&](double progress) { control->CheckPoint((static_cast<double>(k) + progress) / count); });
    maker_.Make(job.frames.at(index), *canvas, &part);
    return *canvas;
  });
}

void FrameScheduler::StartOnRunner(Job job, FrameResult result) {
  running_ = job.origin;
  control_ = std::make_shared<FrameControl>();
  // On the runner's thread the progress is queued for this one; run here (a
  // test's runner), it is told at once.
  control_->Watch([this, shown = -1](double progress) mutable {
    const int hundredths = static_cast<int>(progress * 100);
    if (hundredths == shown) return;
    shown = hundredths;
    QMetaObject::invokeMethod(this, [this, progress] { emit progressed(progress); }, Qt::AutoConnection);
  });
  emit busyChanged(true);
  // Shared so that the queued call below can carry it; one thread at a time touches it.
  auto work = std::make_shared<std::pair<Job, FrameResult>>(std::move(job), std::move(result));
  runner_->Start([this, work, control = control_] {
    bool stopped = false;
    try {
      Make(work->first, work->second, control.get(), true);
    } catch (const FrameCancelled&) {
      stopped = true;
    } catch (...) {
      work->second.failure = ErrorText(std::current_exception());
    }
    // Dropped unharmed if the scheduler is destroyed first: its destructor
    // waits for the runner, and Qt discards calls queued for a deleted object.
    QMetaObject::invokeMethod(
        this,
        [this, work, control, stopped] {
          runner_->Join();
          control_.reset();
          RunnerFinished(work->second, stopped || control->Cancelled());
        },
        Qt::QueuedConnection);
  });
}

void FrameScheduler::RunnerFinished(FrameResult& result, bool stopped) {
  if (stopped) {
    if (result.picture) spare_ = std::move(result.picture);
  } else {
    Deliver(result);
  }
  StartWaiting();
  if (!control_) emit busyChanged(false);
}

void FrameScheduler::StartWaiting() {
  // Delivering may have run a nested event loop (an error box) in which
  // another frame started; whatever waits then waits for that one.
  while (!control_) {
    Job next;
    if (!pendingSaves_.empty()) {
      next = std::move(pendingSaves_.front());
      pendingSaves_.pop_front();
    } else if (pendingDraw_) {
      next = *std::exchange(pendingDraw_, std::nullopt);
    } else {
      return;
    }
    Start(std::move(next));
  }
}

void FrameScheduler::Deliver(FrameResult& result) {
  // A failed frame's picture, half drawn, is not handed out.
  if (result.failure) spare_ = std::move(result.picture);
  done_(result);
  // The one the caller left is drawn on next.
  if (result.picture) spare_ = std::move(result.picture);
}

}  // namespace tolmek
