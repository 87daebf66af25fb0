#pragma once
// Makes frames one after another on one model: the mesh is built only when
// what it is made from has changed, and only when it fits in memory.

#include <cstdint>
#include <optional>

#include "frame_control.h"
#include "frame_request.h"
#include "paint_sink.h"
#include "prism_state.h"
#include "work_sharing.h"

namespace tolmek {

class FrameMaker {
 public:
  // sharing, when given, takes part in every frame's projection; it
  // outlives the maker.
  explicit FrameMaker(WorkSharing* sharing = nullptr) : sharing_(sharing) {}

  // Draws the request on sink: the whole pipeline, with the mesh of the
  // frame before when it was completed for the same mesh inputs. A mesh to be
  // built that cannot fit in the memory the process may still take is refused
  // with OutOfMemoryError before anything is allocated. With a control it may
  // stop part way (FrameCancelled); the next frame then starts afresh.
  void Make(const FrameRequest& request, PaintSink& sink, FrameControl* control = nullptr);

  // Throws OutOfMemoryError when the request's mesh has to be built and
  // cannot fit, as Make would; a caller may ask before it hands the request on.
  void Check(const FrameRequest& request) const;

  // Make for a request that Check has just let through, without reading the
  // memory limits again.
  void MakeChecked(const FrameRequest& request, PaintSink& sink, FrameControl* control = nullptr);

  // Whether the request is made in a few milliseconds: its cost follows the
  // ring points to evaluate (none for the mesh kept from the frame before) and
  // the runs to project and paint, whatever the side count.
  bool IsQuick(const FrameRequest& request) const;

  // The mesh and view of the last frame made; complete when Make returned.
  const PrismState& Model() const { return model_; }

 private:
  WorkSharing* sharing_;
  PrismState model_;
  // The inputs the mesh was completed for; empty while it is half made.
  std::optional<MeshInputs> meshBuiltFor_;
};

}  // namespace tolmek
