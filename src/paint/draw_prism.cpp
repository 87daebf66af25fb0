#include "draw_prism.h"

#include <array>

#include "prism_mesh.h"
#include "view_pipeline.h"

namespace tolmek {

bool IsFacePainted(const PrismState& s, std::size_t face) {
  return IsFaceVisible(FacingDot(s.Normals[face], s.ViewDir));
}

void DrawPrism(const PrismState& s, Canvas& canvas, const FaceStyle& style, FrameControl* control, double start,
               double end) {
  // Often enough to stop within milliseconds, rarely enough to cost nothing.
  constexpr std::size_t kFacesPerCheck = 16384;
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), kWhite);
  const Colour pen = style.fill == kBlack ? kWhite : kBlack;
  const std::int64_t height = canvas.Height();
  auto corner = [&](std::int32_t index) {
    const Point2& p = s.Projected[index];
    return CanvasPoint{p.u, height - p.v};  // v grows upwards, canvas y downwards
  };
  const double faces = static_cast<double>(s.Faces.size());
  for (std::size_t i = 0; i < s.Faces.size(); ++i) {
    if (control && i % kFacesPerCheck == 0) control->CheckPoint(start + (end - start) * static_cast<double>(i) / faces);
    if (!IsFacePainted(s, i)) continue;
    const FaceQuad& f = s.Faces[i];
    const std::array<CanvasPoint, 4> corners{corner(f.a), corner(f.b), corner(f.c), corner(f.d)};
    canvas.Polygon(corners, style.fill, pen, style.penWidth);
  }
}

void Recalculate(PrismState& s, Canvas& canvas, const FaceStyle& style, FrameControl* control) {
  // Where each stage starts, as a share of a large frame's time.
  constexpr double kProjectStart = 0.25, kDrawStart = 0.4;
  const auto checkPoint = [control](double progress) {
    if (control) control->CheckPoint(progress);
  };
  checkPoint(0);
  BuildPrism(s);
  checkPoint(kProjectStart);
  ConvertViewAngles(s);
  ProjectPoints(s);
  checkPoint(kDrawStart);
  DrawPrism(s, canvas, style, control, kDrawStart, 1);
  checkPoint(1);
}

}  // namespace tolmek
