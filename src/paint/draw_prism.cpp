#include "draw_prism.h"

#include <array>
#include <cstdint>

#include "full_mesh.h"
#include "pixel_ratio.h"
#include "prism_mesh.h"
#include "view_pipeline.h"

namespace tolmek {

namespace {

using Corners = std::array<CanvasPoint, 4>;

// Paints polygons, leaving out one whose corners are those of the polygon
// just painted: painting it once more would change no pixel, whether or not
// its face is visible.
class FacePainter {
 public:
  // penWidth in device pixels (pixel_ratio.h).
  FacePainter(PaintSink& sink, const FaceStyle& style, int penWidth)
      : sink_(sink), style_(style), pen_(style.fill == kBlack ? kWhite : kBlack), penWidth_(penWidth) {}

  // One test of all eight coordinates at once: a test per coordinate would
  // mispredict at the end of every run of repeats.
  bool Repeats(const Corners& corners) const {
    const auto differs = [](const CanvasPoint& p, const CanvasPoint& q) { return (p.x ^ q.x) | (p.y ^ q.y); };
    const std::int64_t change = differs(corners[0], last_[0]) | differs(corners[1], last_[1]) |
                                differs(corners[2], last_[2]) | differs(corners[3], last_[3]);
    return anyPainted_ && change == 0;
  }

  void Paint(const Corners& corners) {
    sink_.Polygon(corners, style_.fill, pen_, penWidth_);
    last_ = corners;
    anyPainted_ = true;
  }

 private:
  PaintSink& sink_;
  const FaceStyle& style_;
  const Colour pen_;
  const int penWidth_;
  Corners last_;
  bool anyPainted_ = false;
};

// Whether two runs' fitted points that a group's faces use are the same:
// the bottom points for the bottom cap, the top points for the top cap,
// both for the sides (a top point shares u with the point below it).
bool SamePixels(const PrismState& s, FaceGroup group, std::size_t r, std::size_t q) {
  const std::size_t runs = s.RunStarts.size();
  const Point2 *bottom = s.Projected.data(), *top = bottom + runs;
  const auto same = [](const Point2& p, const Point2& o) { return ((p.u ^ o.u) | (p.v ^ o.v)) == 0; };
  switch (group) {
    case FaceGroup::BottomCap:
      return same(bottom[r], bottom[q]);
    case FaceGroup::TopCap:
      return same(top[r], top[q]);
    case FaceGroup::Side:
      break;
  }
  return same(bottom[r], bottom[q]) && same(top[r], top[q]);
}

// Whether any of count normals from first on belongs to a visible face;
// stops at the first that does.
bool AnyVisible(const Vector3* first, std::size_t count, const Vector3& viewDir) {
  for (std::size_t k = 0; k < count; ++k) {
    if (IsFaceVisible(first[k], viewDir)) return true;
  }
  return false;
}

}  // namespace

// Why walking blocks paints what walking the full mesh face by face does.
//
// The full mesh's faces of one group, in order, go from each ring index i
// to the next. Take a block of runs s ... e - 1 whose fitted points that the
// group's faces use are the same pixels: bottom points B, top points T.
// Every face from a ring index of the block to the next one inside it has,
// corner for corner, the polygon Q of the group's face from run s to
// itself: bottom cap (B, B, B, bottom centre), top cap (top centre, T, T,
// T), side (T, T, B, B). Its normal is zero when the two indices lie in one
// run, and Normals[r] of the group when they end run r and begin run r + 1
// (r < e - 1). The block's faces are thus some faces with the polygon Q,
// then the face F from the block's last index to the next block's first
// (the ring's first after the last), whose normal is the group's
// Normals[e - 1].
//
// A face is painted exactly when it is visible and its polygon is not the
// polygon just painted. Of a sequence of faces all with the polygon Q, then,
// none is painted when Q was just painted; otherwise the first visible one
// is, and the rest repeat it. So Q is painted once when it is not the
// polygon just painted and at least one of its faces is visible: surely so
// when one of the block's runs holds two ring indices or more (a zero
// normal faces every view, and the block then has more indices than runs);
// else we read the block's normals up to the first visible one. F follows
// as the face by face walk treats it. The polygons handed to the sink, and
// their order, are therefore the same.
//
// The blocks are found afresh for each group, in its walk, rather than
// kept: a frame allocates nothing beyond the mesh's arrays, which the
// memory bound counts.
void DrawPrism(const PrismState& s, PaintSink& sink, const FaceStyle& style, FrameControl* control) {
  sink.FillRect(0, 0, sink.Width(), sink.Height(), kWhite);
  FacePainter painter(sink, style, PenAt(s.PixelRatio, style.penWidth));
  const std::int64_t height = sink.Height();
  const auto corners = [&](const FaceQuad& face) {
    const auto corner = [&](std::int64_t index) {
      const Point2& p = s.Projected[index];
      return CanvasPoint{p.u, height - p.v};  // v grows upwards, canvas y downwards
    };
    return Corners{corner(face.a), corner(face.b), corner(face.c), corner(face.d)};
  };
  const std::size_t runs = s.RunStarts.size();
  const auto ringSize = static_cast<std::int64_t>(runs);
  for (int group = 0; group < kFaceGroups; ++group) {
    const auto faces = static_cast<FaceGroup>(group);
    const Vector3* normals = s.Normals.data() + group * runs;
    // A look at the control every kStride runs, the block scans included.
    std::size_t nextLook = 0;
    const auto look = [&](std::size_t r) {
      if (!control || r < nextLook) return;
      control->Look(group * runs + r, kFaceGroups * runs);
      nextLook = r + FrameControl::kStride;
    };
    for (std::size_t first = 0, end; first < runs; first = end) {
      look(first);
      for (end = first + 1; end < runs && SamePixels(s, faces, end, first); ++end) look(end);
      const std::int64_t ringIndices = RunEnd(s, end - 1) - s.RunStarts[first];
      const auto run = static_cast<std::int64_t>(first);
      if (ringIndices > 1) {
        const Corners inner = corners(PrismFace(faces, run, run, ringSize));
        if (!painter.Repeats(inner) && (ringIndices > static_cast<std::int64_t>(end - first) ||
                                        AnyVisible(normals + first, end - 1 - first, s.ViewDir))) {
          painter.Paint(inner);
        }
      }
      const Corners onward = corners(RingFace(faces, static_cast<std::int64_t>(end - 1), ringSize));
      if (!painter.Repeats(onward) && IsFaceVisible(normals[end - 1], s.ViewDir)) painter.Paint(onward);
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
