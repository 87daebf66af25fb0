#pragma once
// Makes the frames the window asks for, one at a time: quick ones at once,
// the rest on the runner it is given (in the program, a thread of their
// own) so that the window stays responsive.
//
// Draws are requests for the picture: the latest wins, and a draw in
// progress when another comes is stopped. Saves draw a request onto a sink
// of their own (a file being written); a draw never stops one, and a draw
// asked for meanwhile waits for it. What comes of a frame comes back as a
// value, through one callback on the thread that owns the scheduler: the
// picture, or the text of what failed. A frame that was stopped comes to
// nothing and is not reported.

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"
#include "frame_control.h"
#include "frame_maker.h"
#include "frame_request.h"
#include "frame_runner.h"

namespace tolmek {

// Who asked for a frame: a press, a rotation's tick, or a save.
enum class FrameOrigin { Press, Tick, Save };

// Opens the sink a save draws on, calls draw once with it, and finishes what
// it writes. What it throws, or draw throws through it, is the save's failure.
using SinkPainter = std::function<void(const std::function<void(PaintSink& sink)>& draw)>;

// Opens what a save of many frames writes to and fills it with frame(k) for
// k = 0, 1, ... in order, each once: frame(k) draws request k and returns its
// picture, valid until the next call. What it throws, or frame throws through
// it, is the save's failure.
using FramesWriter = std::function<void(const std::function<const PixelImage&(std::int32_t k)>& frame)>;

// A frame made: what it was asked for, and the picture or what failed.
struct FrameResult {
  FrameRequest request;
  FrameOrigin origin = FrameOrigin::Press;
  // A draw's picture (the drawing area at the request's pixel ratio); null for a save, and
  // when the frame failed.
  std::unique_ptr<Canvas> picture;
  // What failed, as the user is shown it; empty when nothing did.
  std::optional<std::string> failure;
  // What a save wrote to, as it was given; empty for a draw.
  std::string target;
};

class FrameScheduler : public QObject {
  Q_OBJECT

 public:
  // done gets every frame that was drawn or failed. It may take the picture,
  // leaving another of the same size (the one it showed before) to be drawn
  // on next.
  using Done = std::function<void(FrameResult& result)>;

  // runner makes the frames that are not quick; without one, every frame is
  // made at once.
  FrameScheduler(Done done, std::unique_ptr<FrameRunner> runner, QObject* parent = nullptr);
  // Stops the frame in progress and waits for its runner.
  ~FrameScheduler() override;
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // Draws the picture for request (origin Press or Tick).
  void Draw(const FrameRequest& request, FrameOrigin origin);

  // Draws request onto the sink paint opens; target names it in the result.
  void Save(const FrameRequest& request, std::string target, SinkPainter paint);

  // Draws each of requests (at least one) and hands the pictures to write;
  // target names the save in the result. On a runner it always runs there,
  // its progress that of all its frames together.
  void SaveFrames(std::vector<FrameRequest> requests, std::string target, FramesWriter write);

  // Stops every save: the one in progress at its next look at its control
  // (it comes to nothing, as a stopped draw does), and those waiting.
  void StopSaves();

  // Drops the draw asked for last, in progress or waiting; saves go on.
  void DropDraw();

  // The program ends: every frame asked for is dropped, saves too, and the
  // one in progress stops at its next look at its control.
  void StopAll();

  // True while a frame is being made on the runner or waits for one.
  bool Busy() const { return control_ || pendingDraw_ || !pendingSaves_.empty(); }

  // The mesh and view of the last frame made; read it only while not busy.
  const PrismState& Model() const { return maker_.Model(); }

 signals:
  // The runner started a frame (true), or has none left to make (false).
  void busyChanged(bool busy);
  // How far the frame on the runner has got, 0 ... 1, as it advances by
  // whole hundredths; it starts again at 0 with each frame.
  void progressed(double fraction);

 private:
  struct Job {
    FrameRequest request;
    FrameOrigin origin = FrameOrigin::Press;
    std::string target;
    SinkPainter paint;  // set for a save of one frame
    // For a save of many frames: their requests (request is the first) and their writer.
    std::vector<FrameRequest> frames;
    FramesWriter write;
    bool IsSave() const { return paint || write; }
  };

  void Ask(Job job);
  void Start(Job job);
  void StartOnRunner(Job job, FrameResult result);
  void Make(const Job& job, FrameResult& result, FrameControl* control, bool checked);
  void MakeFrames(const Job& job, FrameControl* control);
  void RunnerFinished(FrameResult& result, bool stopped);
  void StartWaiting();
  void Deliver(FrameResult& result);
  std::unique_ptr<Canvas> TakeSpare(double pixelRatio);

  Done done_;
  std::unique_ptr<FrameRunner> runner_;
  FrameMaker maker_;
  std::unique_ptr<Canvas> spare_;  // drawn on next
  // The control of the frame on the runner; null while none is.
  std::shared_ptr<FrameControl> control_;
  FrameOrigin running_ = FrameOrigin::Press;  // who asked for it
  std::optional<Job> pendingDraw_;
  std::deque<Job> pendingSaves_;
};

}  // namespace tolmek
