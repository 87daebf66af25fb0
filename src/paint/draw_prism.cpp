#include "draw_prism.h"

#include <array>

#include "prism_mesh.h"
#include "view_pipeline.h"

namespace tolmek {

void DrawPrism(const PrismState& s, Canvas& canvas, const FaceStyle& style) {
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height(), kWhite);
  const Colour pen = style.fill == kBlack ? kWhite : kBlack;
  const std::int64_t height = canvas.Height();
  auto corner = [&](std::int32_t index) {
    const Point2& p = s.Projected[index];
    return CanvasPoint{p.u, height - p.v};  // v grows upwards, canvas y downwards
  };
  for (std::size_t i = 0; i < s.Faces.size(); ++i) {
    if (!IsFaceVisible(s, i)) continue;
    const FaceQuad& f = s.Faces[i];
    const std::array<CanvasPoint, 4> corners{corner(f.a), corner(f.b), corner(f.c), corner(f.d)};
    canvas.Polygon(corners, style.fill, pen, style.penWidth);
  }
}

void Recalculate(PrismState& s, Canvas& canvas, const FaceStyle& style) {
  BuildPrism(s);
  ConvertViewAngles(s);
  ProjectPoints(s);
  DrawPrism(s, canvas, style);
}

}  // namespace tolmek
