#pragma once
// Makes the frames the window asks for, one at a time: quick ones at once,
// the rest on a thread of their own so that the window stays responsive. A
// press during a frame stops it and is drawn next; ticks due meanwhile are
// held and each handled once when it is done. What comes of a frame comes
// back through one callback, on the thread that owns the scheduler.

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "canvas.h"
#include "frame_control.h"
#include "frame_maker.h"
#include "frame_request.h"

namespace tolmek {

// Who asked for a frame: a press or a rotation's tick.
enum class FrameOrigin { Press, Tick };

// A frame made: the picture and what it was drawn for, or why it failed.
struct FrameResult {
  FrameRequest request;
  FrameOrigin origin = FrameOrigin::Press;
  // The picture drawn (its size the drawing area's); null when it failed.
  std::unique_ptr<Canvas> picture;
  std::exception_ptr error;
};

class FrameScheduler : public QObject {
  Q_OBJECT

 public:
  // done gets every frame drawn, and every failure except one that repeats,
  // for a tick, the failure last reported while no frame has been drawn and
  // no rotation stopped since. It may take the picture, leaving another of
  // the same size (the one it showed before) to be drawn on next.
  using Done = std::function<void(FrameResult& result)>;

  // Where frames that are not quick are made.
  enum class Large { OnWorker, AtOnce };

  explicit FrameScheduler(Done done, Large large = Large::OnWorker, QObject* parent = nullptr);
  // Stops the frame in progress and waits for its thread.
  ~FrameScheduler() override;
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // Makes a frame for request. While one is being made, it is stopped and
  // this request made once it has (the latest request wins).
  void Draw(const FrameRequest& request, FrameOrigin origin);

  // Runs tick at once (held false), or, while a frame is being made, once
  // when it is done (held true); a later tick of the same key while held
  // replaces it.
  using Tick = std::function<void(bool held)>;
  void WhenIdle(const void* key, Tick tick);

  // A rotation stopped: held ticks are dropped, a tick's frame in progress
  // too. Returns whether that frame was the last asked for: the tick that
  // asked for it has then come to nothing, and its caller may undo it.
  bool StopTicks();

  // The program ends: every frame asked for is dropped, and the one in
  // progress stops at its next check.
  void StopAll();

  // True while a frame is being made on the worker.
  bool Busy() const { return thread_.joinable(); }
  // How far that frame has got, 0 ... 1.
  double Progress() const { return control_ ? control_->Progress() : 0; }

  // The mesh and view of the last frame made; read it only while not busy.
  const PrismState& Model() const { return maker_.Model(); }

  // Draws a request again on sink, at once and on this thread, as its frame
  // was drawn: on the scheduler's model while no frame is being made (the
  // mesh kept when it is the one the request needs), else on a model of its
  // own for the time it takes. The failures are Make's; what the sink throws
  // passes on, the model left fit for the next frame.
  void Redraw(const FrameRequest& request, PaintSink& sink);

 signals:
  // A frame on the worker started (true) or ended (false).
  void busyChanged(bool busy);

 private:
  struct Job {
    FrameRequest request;
    FrameOrigin origin;
  };

  void Start(const Job& job);
  void StartOnWorker(FrameResult result);
  void Finished(FrameResult& result, bool dropped);
  void Deliver(FrameResult& result);
  std::unique_ptr<Canvas> TakeSpare();

  Done done_;
  Large large_;
  FrameMaker maker_;
  std::unique_ptr<Canvas> spare_;  // drawn on next
  std::thread thread_;
  std::shared_ptr<FrameControl> control_;
  FrameOrigin running_ = FrameOrigin::Press;   // who asked for the frame in progress
  std::optional<Job> pending_;                 // a press that came during a frame
  std::vector<std::pair<const void*, Tick>> held_;
  std::optional<std::string> lastFailure_;     // the failure reported last
};

}  // namespace tolmek
