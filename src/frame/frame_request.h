#pragma once
// One frame asked for: what the mesh is made from, the view angles and the
// face style, copied when it is asked for.

#include "draw_prism.h"
#include "prism_state.h"

namespace tolmek {

struct FrameRequest {
  PrismInputs inputs;
  FaceStyle style;
  friend bool operator==(const FrameRequest&, const FrameRequest&) = default;
};

}  // namespace tolmek
