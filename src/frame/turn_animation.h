#pragma once
// "Ulozit animaciu..." and tolmek-render --animation: one whole turn of a
// rotation from the picture shown, written as an animated GIF on the frame
// path, so that both write the same bytes.

#include <string>

#include "animation.h"
#include "frame_request.h"
#include "frame_scheduler.h"

namespace tolmek {

// Asks frames to save the turn of rotation from shown (its inputs are those
// of the picture shown, with their counters) to path: frame k is the
// picture after k ticks, each shown for the tick interval. What fails comes
// back as the save's failure.
void SaveTurnAnimation(FrameScheduler& frames, const FrameRequest& shown, Rotation rotation, const std::string& path);

}  // namespace tolmek
