#pragma once
// The view's two rotations: their tick counters, the angles the picture is
// drawn at, and how their ticks meet the frames. The window's timers tick
// and its presses ask for frames; this decides what a tick does to the
// angles, so that the angles are always those of the picture shown or being
// made:
//  - A tick that comes while a frame is being made is held, once per
//    rotation however often it comes, and handled when the frame has ended,
//    as a busy window's timer would tick once it is free again.
//  - Stopping the rotations while a tick's frame is still being made drops
//    that frame, and the tick comes to nothing: the angles go back to those
//    before it. A press after the tick has asked for a frame at the tick's
//    angles, so they stay.
//  - A tick whose frame fails keeps its angles: the counter runs on, as the
//    timer does.

#include <cstdint>
#include <optional>
#include <vector>

#include "animation.h"
#include "prism_state.h"

namespace tolmek {

class ViewRotation {
 public:
  // The angles and counters of the frame asked for last.
  const ViewAngles& Angles() const { return angles_; }

  // A rotation's timer was started.
  void Start(Rotation rotation);

  // A tick of a rotation's timer came. True when it is to be handled now
  // (Advance); false when a frame is being made: the tick is then held for
  // TakeHeld, or dropped if the rotation is not running.
  bool Take(Rotation rotation, bool frameInProgress);

  // Handles a tick: the angle becomes its counter times step, the counter
  // advances. The frame asked for next is this tick's.
  const ViewAngles& Advance(Rotation rotation, std::int32_t step);

  // A press asks for a frame at the present angles.
  void Pressed() { beforeTick_.reset(); }

  // The frame asked for last has ended, drawn or failed.
  void FrameEnded() { beforeTick_.reset(); }

  // The ticks held while a frame was being made, in the order they came,
  // to handle now that none is.
  std::vector<Rotation> TakeHeld();

  // Both rotations stop and their held ticks are dropped. True when the
  // frame asked for last is a tick's still being made: the caller drops it,
  // and the tick is undone here.
  bool Stop();

 private:
  ViewAngles angles_;
  // The angles before the tick whose frame was asked for last, until that
  // frame ends or a press asks for another.
  std::optional<ViewAngles> beforeTick_;
  bool running_[2] = {false, false};
  std::vector<Rotation> held_;
};

}  // namespace tolmek
