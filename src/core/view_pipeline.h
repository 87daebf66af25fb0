#pragma once
// Orthographic projection of the mesh for the current view angles, fitting
// into the drawing area, and the direction towards the viewer.

#include <cmath>
#include <cstdint>

#include "drawing_area.h"
#include "frame_control.h"
#include "prism_state.h"
#include "work_sharing.h"

namespace tolmek {

// Azimuth and Elevation from the degree angles (radians, stored as doubles).
void ConvertViewAngles(PrismState& state);

// Projected = the vertices seen from (Azimuth, Elevation), in device pixels
// at PixelRatio (pixel_ratio.h); then FitToImage
// and ComputeViewDirection. The vertices are laid out as a prism's: a ring,
// the ring above it (the same x and y, place for place, all at one height)
// and the bottom and top centres, as BuildPrism leaves them (each distinct
// point once), with RunBoxes around the ring. With a control, it may stop part way (FrameCancelled).
// The ring's loops are shared out when sharing is given: the result is the same.
void ProjectPoints(PrismState& state, FrameControl* control = nullptr, WorkSharing* sharing = nullptr);

// Chooses DrawScale, scales Projected by it and moves the origin to the
// area's centre, so Projected holds pixel coordinates (v growing upwards) of
// the area at PixelRatio.
// The extremes of the distinct points are those of the full mesh.
void FitToImage(PrismState& state, FrameControl* control = nullptr);

// The scale rule: leave a drawing that fits the width unscaled, shrink one that
// is only too wide to the width, and one too large both ways by the larger factor.
double ChooseDrawScale(double kx, double ky);

// ViewDir = (cos E cos A, cos E sin A, sin E), pointing towards the viewer.
void ComputeViewDirection(PrismState& state);

// Normal . ViewDir at extended precision, stored as a double.
double FacingDot(const Vector3& normal, const Vector3& viewDir);

// Whether a face with this normal is painted: its FacingDot is not negative,
// so a face seen edge-on, and every face with a zero normal, is painted.
//
// Only the sign matters, and double arithmetic mostly settles it: the double
// sum is within 3.01 * 2^-53 * S of the exact one (S the sum of the products'
// magnitudes) and the extended one within 3.01 * 2^-64 * S, so beyond
// 2^-50 * S (room for the rounding of S too, and away from subnormal
// products) all three have the same sign.
inline bool IsFaceVisible(const Vector3& normal, const Vector3& viewDir) {
  // 0 times anything, even NaN, is never below 0: a zero normal always faces.
  if (normal.x == 0 && normal.y == 0 && normal.z == 0) return true;
  const double x = normal.x * viewDir.x, y = normal.y * viewDir.y, z = normal.z * viewDir.z;
  const double dot = x + y + z;
  const double margin = 0x1p-50 * (std::fabs(x) + std::fabs(y) + std::fabs(z));
  if (margin > 0x1p-900) {
    if (dot > margin) return true;
    if (dot < -margin) return false;
  }
  return !(FacingDot(normal, viewDir) < 0);
}

// Whether no normal in box is that of a painted face (IsFaceVisible false
// for each): from its corners, at once for any number of normals. False
// says nothing; each normal must then be asked.
//
// Every normal n of the box has its exact dot product with viewDir at most
// H, the sum over the components of the larger of lo * v and hi * v. The
// double sum of those rounded products lies within 3.01 * 2^-53 * S of H
// (S the sum of their magnitudes, which bounds every n's own). Below
// -2^-50 * S it leaves H below -2^-51 * S, beyond what the extended dot
// product's error (3.01 * 2^-64 * S) can cross: every n's FacingDot is then
// negative, as is the double product's test in IsFaceVisible; away from
// subnormal products, as there.
inline bool NoneVisible(const VectorBox& box, const Vector3& viewDir) {
  const auto larger = [](double lo, double hi, double v) { return std::max(lo * v, hi * v); };
  const double x = larger(box.lo.x, box.hi.x, viewDir.x), y = larger(box.lo.y, box.hi.y, viewDir.y),
               z = larger(box.lo.z, box.hi.z, viewDir.z);
  const auto size = [](double lo, double hi, double v) { return std::max(std::fabs(lo * v), std::fabs(hi * v)); };
  const double margin = 0x1p-50 * (size(box.lo.x, box.hi.x, viewDir.x) + size(box.lo.y, box.hi.y, viewDir.y) +
                                   size(box.lo.z, box.hi.z, viewDir.z));
  return margin > 0x1p-900 && x + y + z < -margin;
}

}  // namespace tolmek
