#pragma once
// Makes a large frame on a thread of its own, so that the window stays
// responsive while it is made; the finished frame comes back on the thread
// that owns the worker. One frame at a time.

#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "draw_prism.h"
#include "frame_control.h"

// One frame: the inputs copied, the arrays lent by the window, its own picture.
struct Frame {
  tolmek::PrismState state;
  tolmek::FaceStyle style;
  std::unique_ptr<tolmek::Canvas> picture;
  std::exception_ptr error;  // set when the frame failed
  bool cancelled = false;    // set when it was stopped before it was finished
};

class FrameWorker : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(Frame& frame)>;

  explicit FrameWorker(QObject* parent) : QObject(parent) {}
  // Stops the frame in progress and waits for its thread.
  ~FrameWorker() override;
  FrameWorker(const FrameWorker&) = delete;
  FrameWorker& operator=(const FrameWorker&) = delete;

  // True from Start until done has been called.
  bool Busy() const { return thread_.joinable(); }

  // Makes the frame; done gets it back on this object's thread, finished,
  // failed or cancelled. Only when not busy.
  void Start(Frame frame, Done done);

  // Asks the frame in progress to stop at its next check.
  void Cancel();

  // How far the frame in progress has got, 0 ... 1.
  double Progress() const;

 private:
  std::thread thread_;
  std::shared_ptr<tolmek::FrameControl> control_;
};
