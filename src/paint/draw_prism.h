#pragma once
// Painting the projected prism, and the recalculation that leads to it.

#include "canvas.h"
#include "colour.h"
#include "frame_control.h"
#include "prism_state.h"

namespace tolmek {

// How the faces are painted: the fill colour and the outline width (1 ... 6).
// The outline is black, or white when the fill is exactly black.
struct FaceStyle {
  Colour fill = kBlack;
  int penWidth = 1;
};

// Clears the canvas to white and paints every face not turned away from the
// viewer, in face order, at (u, height - v) of its four projected corners.
// With a control, it may stop part way (FrameCancelled).
void DrawPrism(const PrismState& state, Canvas& canvas, const FaceStyle& style, FrameControl* control = nullptr);

// The whole pipeline from the current parameters and view angles: mesh and
// normals (kept from the frame before when its inputs are unchanged), angles
// to radians, projection with fit and view direction, painting.
// With a control, it reports its progress and may be stopped part way
// (throwing FrameCancelled, the state's arrays then half made).
void Recalculate(PrismState& state, Canvas& canvas, const FaceStyle& style, FrameControl* control = nullptr);

}  // namespace tolmek
