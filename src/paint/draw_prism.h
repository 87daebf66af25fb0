#pragma once
// Painting the projected prism, and the recalculation that leads to it.

#include "colour.h"
#include "frame_control.h"
#include "paint_sink.h"
#include "prism_state.h"
#include "work_sharing.h"

namespace tolmek {

// How the faces are painted: the fill colour and the outline width (1 ... 6).
// The outline is black, or white when the fill is exactly black.
struct FaceStyle {
  Colour fill = kBlack;
  int penWidth = 1;
  friend bool operator==(const FaceStyle&, const FaceStyle&) = default;
};

// Clears the sink to white and paints every face not turned away from the
// viewer, in face order, at (u, height - v) of its four projected corners,
// outlined PenAt(PixelRatio, width) wide: the sink is the area at the state's
// PixelRatio.
// With a control, it may stop part way (FrameCancelled).
void DrawPrism(const PrismState& state, PaintSink& sink, const FaceStyle& style, FrameControl* control = nullptr);

// Whether a recalculation builds the mesh, or finds the one in the state
// already made from the state's present inputs (a rotation tick).
enum class Mesh { Build, Keep };

// The whole pipeline from the state's inputs: mesh and normals (unless kept),
// angles to radians, projection with fit and view direction, painting.
// With a control, it reports its progress and may be stopped part way
// (throwing FrameCancelled, the state's arrays then half made). With
// sharing, helpers take part in the projection.
void Recalculate(PrismState& state, PaintSink& sink, const FaceStyle& style, Mesh mesh = Mesh::Build,
                 FrameControl* control = nullptr, WorkSharing* sharing = nullptr);

}  // namespace tolmek
