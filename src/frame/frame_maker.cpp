#include "frame_maker.h"

#include "memory_budget.h"
#include "prism_mesh.h"

namespace tolmek {

namespace {

// Up to this many runs a frame projects and paints in a few milliseconds.
constexpr std::int64_t kQuickRuns = 8000;

// Up to this many sides the ring is evaluated in well under a millisecond.
constexpr std::int32_t kQuickRingSides = 100000;

// Meshes up to this size are allocated without reading the limits first: a
// failure of so small an allocation is still caught and reported.
constexpr std::uint64_t kUncheckedMeshBytes = std::uint64_t{1} << 20;

}  // namespace

bool FrameMaker::IsQuick(const FrameRequest& request) const {
  const MeshInputs& mesh = request.inputs;
  if (meshBuiltFor_ == mesh) return static_cast<std::int64_t>(model_.RunStarts.size()) <= kQuickRuns;
  return mesh.SideCount <= kQuickRingSides && MaxRingRuns(mesh.SideCount, mesh.Radius) <= kQuickRuns;
}

void FrameMaker::Check(const FrameRequest& request) const {
  const MeshInputs& mesh = request.inputs;
  if (meshBuiltFor_ == mesh) return;
  // The arrays the maker holds, whole or half made, count as free: a build
  // frees them before it makes new ones. So a prism gets the answer a maker
  // that never drew would get. It is never asked while a frame is being made.
  const bool large = MeshBytes(MaxRingRuns(mesh.SideCount, mesh.Radius)) > kUncheckedMeshBytes;
  CheckMeshSize(mesh, large ? RunLimitNow(model_) : kNoRunLimit);
}

void FrameMaker::Make(const FrameRequest& request, PaintSink& sink, FrameControl* control) {
  Check(request);
  MakeChecked(request, sink, control);
}

void FrameMaker::MakeChecked(const FrameRequest& request, PaintSink& sink, FrameControl* control) {
  const MeshInputs& mesh = request.inputs;
  const bool keep = meshBuiltFor_ == mesh;
  static_cast<PrismInputs&>(model_) = request.inputs;
  model_.PixelRatio = request.pixelRatio;
  if (!keep) meshBuiltFor_.reset();
  Recalculate(model_, sink, request.style, keep ? Mesh::Keep : Mesh::Build, control, sharing_);
  meshBuiltFor_ = mesh;
}

}  // namespace tolmek
