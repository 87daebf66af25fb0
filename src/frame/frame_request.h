#pragma once
// One frame asked for: what the mesh is made from, the view angles, the
// face style and the device pixels it is drawn at, copied when it is asked for.

#include "draw_prism.h"
#include "prism_state.h"

namespace tolmek {

struct FrameRequest {
  PrismInputs inputs;
  FaceStyle style;
  // Device pixels to an area pixel (pixel_ratio.h): the picture is the area
  // at that ratio.
  double pixelRatio = 1;
  friend bool operator==(const FrameRequest&, const FrameRequest&) = default;
};

}  // namespace tolmek
