#include "draw_prism.h"

#include <array>

#include "prism_mesh.h"
#include "view_pipeline.h"

namespace tolmek {

void DrawPrism(const PrismState& s, PaintSink& sink, const FaceStyle& style, FrameControl* control) {
  sink.FillRect(0, 0, sink.Width(), sink.Height(), kWhite);
  const Colour pen = style.fill == kBlack ? kWhite : kBlack;
  const std::int64_t height = sink.Height();
  auto corner = [&](std::int32_t index) {
    const Point2& p = s.Projected[index];
    return CanvasPoint{p.u, height - p.v};  // v grows upwards, canvas y downwards
  };
  // Painting the polygon just painted once more changes no pixel, whether or
  // not its face is visible. Faces of a many-sided prism mostly repeat their
  // predecessor's corners, so such repeats are left out first, before their
  // normals are even read, by one test of all eight coordinates at once: a
  // test per coordinate would mispredict at the end of every run of repeats.
  const auto differs = [](const CanvasPoint& p, const CanvasPoint& q) { return (p.x ^ q.x) | (p.y ^ q.y); };
  std::array<CanvasPoint, 4> last;
  bool anyPainted = false;
  for (std::size_t i = 0; i < s.Faces.size(); ++i) {
    if (control) control->Step(i, s.Faces.size());
    const FaceQuad& f = s.Faces[i];
    const std::array<CanvasPoint, 4> corners{corner(f.a), corner(f.b), corner(f.c), corner(f.d)};
    const std::int64_t change = differs(corners[0], last[0]) | differs(corners[1], last[1]) |
                                differs(corners[2], last[2]) | differs(corners[3], last[3]);
    if (anyPainted && change == 0) continue;
    if (!IsFaceVisible(s, i)) continue;
    sink.Polygon(corners, style.fill, pen, style.penWidth);
    last = corners;
    anyPainted = true;
  }
}

void Recalculate(PrismState& s, PaintSink& sink, const FaceStyle& style, Mesh mesh, FrameControl* control) {
  const bool build = mesh == Mesh::Build;
  // Each stage's share of a large frame's time.
  const double projectStart = build ? 0.75 : 0, drawStart = build ? 0.87 : 0.48;
  if (build) {
    if (control) control->BeginStage(0, projectStart);
    BuildPrism(s, control);
  }
  if (control) control->BeginStage(projectStart, drawStart);
  ConvertViewAngles(s);
  ProjectPoints(s, control);
  if (control) control->BeginStage(drawStart, 1);
  DrawPrism(s, sink, style, control);
  if (control) control->CheckPoint(1);
}

}  // namespace tolmek
