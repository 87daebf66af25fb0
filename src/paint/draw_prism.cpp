#include "draw_prism.h"

#include <array>

#include "full_mesh.h"
#include "pixel_ratio.h"
#include "prism_mesh.h"
#include "view_pipeline.h"

namespace tolmek {

void DrawPrism(const PrismState& s, PaintSink& sink, const FaceStyle& style, FrameControl* control) {
  sink.FillRect(0, 0, sink.Width(), sink.Height(), kWhite);
  const Colour pen = style.fill == kBlack ? kWhite : kBlack;
  const int penWidth = PenAt(s.PixelRatio, style.penWidth);
  const std::int64_t height = sink.Height();
  const auto corner = [&](std::int64_t index) {
    const Point2& p = s.Projected[index];
    return CanvasPoint{p.u, height - p.v};  // v grows upwards, canvas y downwards
  };
  // Painting the polygon just painted once more changes no pixel, whether or
  // not its face is visible: a face whose corners land where the last painted
  // one's did is left out before its normal is even read (on a large radius
  // seen small, most are), by one test of all eight coordinates at once: a
  // test per coordinate would mispredict at the end of every run of repeats.
  const auto differs = [](const CanvasPoint& p, const CanvasPoint& q) { return (p.x ^ q.x) | (p.y ^ q.y); };
  std::array<CanvasPoint, 4> last;
  bool anyPainted = false;
  const auto paint = [&](const FaceQuad& face, const Vector3& normal) {
    const std::array<CanvasPoint, 4> corners{corner(face.a), corner(face.b), corner(face.c), corner(face.d)};
    const std::int64_t change = differs(corners[0], last[0]) | differs(corners[1], last[1]) |
                                differs(corners[2], last[2]) | differs(corners[3], last[3]);
    if (anyPainted && change == 0) return;
    if (!IsFaceVisible(normal, s.ViewDir)) return;
    sink.Polygon(corners, style.fill, pen, penWidth);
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
      if (RunEnd(s, r) - s.RunStarts[r] > 1) paint(PrismFace(faces, run, run, ringSize), Vector3{});
      paint(RingFace(faces, run, ringSize), s.Normals[group * runs + r]);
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
