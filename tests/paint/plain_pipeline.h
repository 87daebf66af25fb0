#pragma once
// The pipeline the plain way, face by face: all 2n + 2 vertices (each ring
// point from the extended reference), 3n faces and 3n normals held, every
// vertex projected at extended precision, every face not turned away painted
// in face order. Slow, for small side counts; the run path must give the
// same mesh, view and pixels. Used by the tests and the pipeline's fuzz
// target, with the run path's full mesh from expanded_mesh.h.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw_prism.h"
#include "expanded_mesh.h"
#include "extended.h"
#include "pixel_ratio.h"
#include "prism_mesh.h"
#include "prism_ring.h"
#include "recording_sink.h"
#include "view_pipeline.h"

namespace tolmek::plain {

// The full mesh, and in view.Vertices / view.Projected its vertices and their
// projections one per index.
struct Prism {
  PrismState view;
  std::vector<FaceQuad> faces;
  std::vector<Vector3> normals;
};

inline Prism Build(const PrismInputs& inputs) {
  Prism p;
  static_cast<PrismInputs&>(p.view) = inputs;
  const std::int32_t n = inputs.SideCount;
  const double sigma = SectorAngle(n);
  const std::int32_t half = inputs.PrismHeight / 2;
  const auto bottomZ = static_cast<std::int32_t>(std::int64_t{inputs.CentreZ} - half);
  const auto topZ = static_cast<std::int32_t>(std::int64_t{half} + inputs.CentreZ);
  FrameArray<Point3>& vertices = p.view.Vertices;
  for (std::int32_t i = 0; i < n; ++i) {
    const RingOffset offset = ExtendedRingOffset(i, sigma, inputs.Radius);
    vertices.push_back({static_cast<std::int32_t>(offset.x + inputs.CentreX),
                        static_cast<std::int32_t>(offset.y + inputs.CentreY), bottomZ});
  }
  for (std::int32_t i = 0; i < n; ++i) vertices.push_back({vertices[i].x, vertices[i].y, topZ});
  vertices.push_back({inputs.CentreX, inputs.CentreY, bottomZ});
  vertices.push_back({inputs.CentreX, inputs.CentreY, topZ});
  // The faces written out: bottom cap, top cap, sides.
  for (std::int64_t i = 0; i < n; ++i) p.faces.push_back({i, i, (i + 1) % n, 2 * n});
  for (std::int64_t i = 0; i < n; ++i) p.faces.push_back({2 * n + 1, n + (i + 1) % n, n + i, n + i});
  for (std::int64_t i = 0; i < n; ++i) p.faces.push_back({n + i, n + (i + 1) % n, (i + 1) % n, i});
  for (const FaceQuad& face : p.faces)
    p.normals.push_back(FaceNormal(vertices[face.a], vertices[face.b], vertices[face.c]));
  return p;
}

// Projects every vertex for the view angles of inputs, one by one at
// extended precision, then fits them and sets the view direction.
inline void Project(Prism& p, const ViewAngles& angles) {
  static_cast<ViewAngles&>(p.view) = angles;
  ConvertViewAngles(p.view);
  const Extended a = p.view.Azimuth, e = p.view.Elevation;
  const Extended cosA = std::cos(a), sinA = std::sin(a), cosE = std::cos(e), sinE = std::sin(e);
  p.view.Projected.clear();
  for (const Point3& vertex : p.view.Vertices) {
    const Extended x = vertex.x, y = vertex.y, z = vertex.z;
    p.view.Projected.push_back(
        {RoundToInt64(y * cosA - x * sinA), RoundToInt64(z * cosE - (x * cosA + y * sinA) * sinE)});
  }
  // Fitted at extended precision as well: the scale rule on the extent, each
  // coordinate scaled and rounded on its own.
  std::int64_t minU = INT64_MAX, maxU = INT64_MIN, minV = INT64_MAX, maxV = INT64_MIN;
  for (const Point2& q : p.view.Projected) {
    minU = std::min(minU, q.u), maxU = std::max(maxU, q.u);
    minV = std::min(minV, q.v), maxV = std::max(maxV, q.v);
  }
  const DeviceArea area = AreaAt(1);
  const Extended spanU = std::max<std::int64_t>(maxU - minU, 1), spanV = std::max<std::int64_t>(maxV - minV, 1);
  p.view.DrawScale = ChooseDrawScale(static_cast<double>(area.roomU / spanU), static_cast<double>(area.roomV / spanV));
  const Extended scale = p.view.DrawScale;
  for (Point2& q : p.view.Projected) q = {RoundToInt64(q.u * scale) + area.centreU, RoundToInt64(q.v * scale) + area.centreV};
  ComputeViewDirection(p.view);
}

// Clears to white and paints every face not turned away, in face order,
// repeats and all.
inline void Paint(const Prism& p, PaintSink& sink, const FaceStyle& style) {
  sink.FillRect(0, 0, sink.Width(), sink.Height(), kWhite);
  const Colour pen = style.fill == kBlack ? kWhite : kBlack;
  for (std::size_t k = 0; k < p.faces.size(); ++k) {
    if (!IsFaceVisible(p.normals[k], p.view.ViewDir)) continue;
    std::vector<CanvasPoint> corners;
    for (const std::int64_t index : {p.faces[k].a, p.faces[k].b, p.faces[k].c, p.faces[k].d}) {
      const Point2& q = p.view.Projected[static_cast<std::size_t>(index)];
      corners.push_back({q.u, sink.Height() - q.v});
    }
    sink.Polygon(corners, style.fill, pen, style.penWidth);
  }
}

// The polygons without those that repeat the one before: painting a polygon
// again at once changes no pixel.
inline std::vector<PaintedPolygon> WithoutRepeats(const std::vector<PaintedPolygon>& polygons) {
  std::vector<PaintedPolygon> kept;
  for (const PaintedPolygon& polygon : polygons)
    if (kept.empty() || !(kept.back() == polygon)) kept.push_back(polygon);
  return kept;
}

// Recalculates the runs' model (its mesh kept) and projects and paints the
// plain prism, both at the runs' view angles: what differs first between
// them (the projection of the full mesh, the scale, the view direction, the
// polygons besides the plain path's repeats), or nullptr when nothing does.
inline const char* Disagreement(PrismState& runs, Prism& prism, const FaceStyle& style) {
  RecordingSink runSink;
  Recalculate(runs, runSink, style, Mesh::Keep);
  Project(prism, runs);
  RecordingSink plainSink;
  Paint(prism, plainSink, style);
  if (ExpandProjected(runs) != std::vector<Point2>(prism.view.Projected.begin(), prism.view.Projected.end()))
    return "projection";
  if (runs.DrawScale != prism.view.DrawScale) return "scale";
  if (!(runs.ViewDir == prism.view.ViewDir)) return "view direction";
  if (runSink.polygons != WithoutRepeats(plainSink.polygons)) return "polygons";
  if (runSink.polygons.empty()) return "nothing painted";
  return nullptr;
}

}  // namespace tolmek::plain
