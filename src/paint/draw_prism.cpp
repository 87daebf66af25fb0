#include "draw_prism.h"

#include <array>

#include "full_mesh.h"
#include "prism_mesh.h"
#include "view_pipeline.h"

namespace tolmek {

void DrawPrism(const PrismState& s, PaintSink& sink, const FaceStyle& style, FrameControl* control) {
  sink.FillRect(0, 0, sink.Width(), sink.Height(), kWhite);
  const Colour pen = style.fill == kBlack ? kWhite : kBlack;
  const std::int64_t height = sink.Height();
  // Painting the polygon just painted once more changes no pixel, so a face
  // whose corners land where the last painted one's did is left out.
  std::array<CanvasPoint, 4> last;
  bool anyPainted = false;
  const auto paint = [&](const FaceQuad& face) {
    std::array<CanvasPoint, 4> corners;
    const std::int64_t indices[] = {face.a, face.b, face.c, face.d};
    for (int k = 0; k < 4; ++k) {
      const Point2& p = s.Projected[indices[k]];
      corners[k] = {p.u, height - p.v};  // v grows upwards, canvas y downwards
    }
    if (anyPainted && corners == last) return;
    sink.Polygon(corners, style.fill, pen, style.penWidth);
    last = corners;
    anyPainted = true;
  };
  // The full mesh's faces in order, each run's as one: the faces between the
  // points of a run are one and the same polygon, painted once (its normal is
  // zero: it faces every view), then comes the face to the next run.
  const std::size_t runs = s.RunStarts.size();
  const auto ringSize = static_cast<std::int64_t>(runs);
  for (int group = 0; group < kFaceGroups; ++group) {
    for (std::size_t r = 0; r < runs; ++r) {
      if (control) control->Step(group * runs + r, kFaceGroups * runs);
      const auto run = static_cast<std::int64_t>(r);
      const auto faces = static_cast<FaceGroup>(group);
      if (RunEnd(s, r) - s.RunStarts[r] > 1) paint(PrismFace(faces, run, run, ringSize));
      if (IsFaceVisible(s.Normals[group * runs + r], s.ViewDir))
        paint(PrismFace(faces, run, r + 1 < runs ? run + 1 : 0, ringSize));
    }
  }
}

void Recalculate(PrismState& s, PaintSink& sink, const FaceStyle& style, Mesh mesh, FrameControl* control) {
  const bool build = mesh == Mesh::Build;
  // Each stage's share of a large frame's time, from what it walks: the ring
  // point by point (when built), then the runs' points and faces. The weights
  // are rough costs per item relative to a ring point.
  const double ringPoints = build ? s.SideCount : 0;
  const double runs = static_cast<double>(build ? MaxRingRuns(s.SideCount, s.Radius) : s.RunStarts.size());
  const double buildWork = ringPoints + 10 * runs, projectWork = 20 * runs, drawWork = 200 * runs;
  const double total = buildWork + projectWork + drawWork;
  const double projectStart = buildWork / total, drawStart = (buildWork + projectWork) / total;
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
