#include "draw_prism.h"

#include <algorithm>
#include <array>
#include <bit>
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

// The group's change bits of one word: a run's bit is set where the fitted
// points its faces use differ from the run's before (PixelChanges): the
// bottom points for the bottom cap, the top points for the top cap, either
// for the sides (a top point shares u with the point below it).
std::uint64_t ChangeWord(const PrismState& s, FaceGroup group, std::size_t word) {
  const std::size_t words = ChangeWords(s.RunStarts.size());
  const std::uint64_t bottom = s.PixelChanges[word], top = s.PixelChanges[words + word];
  switch (group) {
    case FaceGroup::BottomCap:
      return bottom;
    case FaceGroup::TopCap:
      return top;
    case FaceGroup::Side:
      break;
  }
  return bottom | top;
}

// Whether any of count normals from first on belongs to a visible face;
// stops at the first that does.
bool AnyNormalVisible(const Vector3* first, std::size_t count, const Vector3& viewDir) {
  for (std::size_t k = 0; k < count; ++k) {
    if (IsFaceVisible(first[k], viewDir)) return true;
  }
  return false;
}

// One group's faces, read a block of runs at a time.
class GroupWalk {
 public:
  GroupWalk(const PrismState& s, FaceGroup faces, FrameControl* control)
      : s_(s), faces_(faces), control_(control), runs_(s.RunStarts.size()),
        normals_(faces == FaceGroup::BottomCap ? nullptr : KeptNormals(s, faces)) {}

  // A look at the control every kStride runs, the block scans included.
  void Look(std::size_t r) {
    if (!control_ || r < nextLook_) return;
    control_->Look(static_cast<std::size_t>(faces_) * runs_ + r, kFaceGroups * runs_);
    nextLook_ = r + FrameControl::kStride;
  }

  // The first run after first whose points differ from the block's, or runs.
  std::size_t NextChange(std::size_t first) {
    if (first + 1 >= runs_) return runs_;
    std::size_t word = (first + 1) / 64;
    std::uint64_t bits = ChangeWord(s_, faces_, word) & (~std::uint64_t{0} << ((first + 1) % 64));
    while (bits == 0) {
      if (++word * 64 >= runs_) return runs_;
      Look(word * 64);
      bits = ChangeWord(s_, faces_, word);
    }
    return std::min(runs_, word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
  }

  // Whether a face of the group with one of count normals from first on is
  // visible (never the last run's: a block's inner faces end before it).
  // A bottom face's zero normal faces every view. Top faces all turned one
  // way are visible exactly when the view is not from the other side:
  // z times ViewDir.z is their dot product's only term.
  bool AnyVisible(std::size_t first, std::size_t count) const {
    if (count == 0) return false;
    switch (faces_) {
      case FaceGroup::BottomCap:
        return true;
      case FaceGroup::TopCap:
        if (s_.TopCapFacing != 0) return !(s_.TopCapFacing * s_.ViewDir.z < 0);
        break;
      case FaceGroup::Side:
        break;
    }
    // Fewer normals than a box holds are asked one by one.
    if (faces_ == FaceGroup::TopCap || count < kRunsPerWord) {
      return AnyNormalVisible(normals_ + first, count, s_.ViewDir);
    }
    // Side normals a box at a time: a box whose normals all face away
    // holds none of these that faces.
    for (std::size_t k = first, stop; k < first + count; k = stop) {
      stop = std::min(first + count, (k / kRunsPerWord + 1) * kRunsPerWord);
      if (NoneVisible(s_.SideNormalBoxes[k / kRunsPerWord], s_.ViewDir)) continue;
      if (AnyNormalVisible(normals_ + k, stop - k, s_.ViewDir)) return true;
    }
    return false;
  }

  // Blocks lie far apart in the arrays: what the walk reads at a block's
  // end is fetched a few blocks ahead, while it walks the blocks before.
  // Call once a block for the block so many ahead.
  void FetchAhead() {
    if (scout_ >= runs_) return;
    scout_ = NextChange(scout_);
    if (scout_ >= runs_) return;
    __builtin_prefetch(s_.RunStarts.data() + scout_);
    for (const std::size_t at : {scout_ - 1, scout_, runs_ + scout_ - 1, runs_ + scout_}) {
      __builtin_prefetch(s_.Projected.data() + at);
    }
    if (normals_) __builtin_prefetch(normals_ + scout_ - 1);
  }
  static constexpr int kBlocksAhead = 4;

 private:
  const PrismState& s_;
  const FaceGroup faces_;
  FrameControl* const control_;
  const std::size_t runs_;
  const Vector3* const normals_;  // the group's kept normals; none for the bottom cap
  std::size_t nextLook_ = 0;
  std::size_t scout_ = 0;  // the block end fetched last
};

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
// A block ends where the group's change bit of a run is set: the fit
// writes those bits beside the points, so the walk reads a word for 64
// runs instead of their points. When the top faces all turn one way, as
// they do around the ring's centre, no top normal is read but the last.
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
    GroupWalk walk(s, faces, control);
    for (int k = 0; k < GroupWalk::kBlocksAhead; ++k) walk.FetchAhead();
    for (std::size_t first = 0, end; first < runs; first = end) {
      walk.Look(first);
      end = walk.NextChange(first);
      walk.FetchAhead();
      const std::int64_t ringIndices = RunEnd(s, end - 1) - s.RunStarts[first];
      const auto run = static_cast<std::int64_t>(first);
      if (ringIndices > 1) {
        const Corners inner = corners(PrismFace(faces, run, run, ringSize));
        if (!painter.Repeats(inner) && (ringIndices > static_cast<std::int64_t>(end - first) ||
                                        walk.AnyVisible(first, end - 1 - first))) {
          painter.Paint(inner);
        }
      }
      const Corners onward = corners(RingFace(faces, static_cast<std::int64_t>(end - 1), ringSize));
      if (!painter.Repeats(onward) && IsFaceVisible(RunNormal(s, faces, end - 1), s.ViewDir)) painter.Paint(onward);
    }
  }
}

void Recalculate(PrismState& s, PaintSink& sink, const FaceStyle& style, Mesh mesh, FrameControl* control,
                 WorkSharing* sharing) {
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
  ProjectPoints(s, control, sharing);
  if (control) control->BeginStage(drawStart, 1);
  DrawPrism(s, sink, style, control);
  if (control) control->CheckPoint(1);
}

}  // namespace tolmek
