#include "draw_prism.h"

#include <array>

#include "prism_mesh.h"
#include "view_pipeline.h"

namespace tolmek {

void DrawPrism(const PrismState& s, Canvas& canvas, const FaceStyle& style, FrameControl* control) {
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), kWhite);
  const Colour pen = style.fill == kBlack ? kWhite : kBlack;
  const std::int64_t height = canvas.Height();
  auto corner = [&](std::int32_t index) {
    const Point2& p = s.Projected[index];
    return CanvasPoint{p.u, height - p.v};  // v grows upwards, canvas y downwards
  };
  // Painting the polygon just painted once more changes no pixel, whether or
  // not its face is visible. Faces of a many-sided prism mostly repeat their
  // predecessor's corners, so such repeats are left out first, before their
  // normals are even read.
  std::array<CanvasPoint, 4> last;
  bool anyPainted = false;
  for (std::size_t i = 0; i < s.Faces.size(); ++i) {
    if (control) control->Step(i, s.Faces.size());
    const FaceQuad& f = s.Faces[i];
    const std::array<CanvasPoint, 4> corners{corner(f.a), corner(f.b), corner(f.c), corner(f.d)};
    if (anyPainted && corners == last) continue;
    if (!IsFaceVisible(s, i)) continue;
    canvas.Polygon(corners, style.fill, pen, style.penWidth);
    last = corners;
    anyPainted = true;
  }
}

void Recalculate(PrismState& s, Canvas& canvas, const FaceStyle& style, FrameControl* control) {
  // Each stage's share of a large frame's time.
  constexpr double kProjectStart = 0.75, kDrawStart = 0.87;
  if (control) control->BeginStage(0, kProjectStart);
  BuildPrism(s, control);
  if (control) control->BeginStage(kProjectStart, kDrawStart);
  ConvertViewAngles(s);
  ProjectPoints(s, control);
  if (control) control->BeginStage(kDrawStart, 1);
  DrawPrism(s, canvas, style, control);
  if (control) control->CheckPoint(1);
}

}  // namespace tolmek
