#pragma once
// The drawing at a screen's own pixels: s device pixels to one pixel of the
// drawing area (a screen scaled to 150 % has s = 1.5). One rule turns the
// area's pixel measures into device pixels, and the pipeline uses it at
// every s, 1 included:
//
// - Positions are made at the device's resolution, not at 1x and then
//   enlarged. A projected coordinate is Round(s * its extended-precision
//   value), so at s = 2 a vertex lands on the device pixel its exact position
//   gives instead of on the corner of a doubled 1x pixel. The fit then works
//   on those device coordinates as it does at 1x: the room it aims at is
//   s * (W - 50) by s * (H - 50) (the free margin scales with the area), and
//   the drawing is centred at Round(s * (W div 2)) from the left and
//   Round(s * (H div 2)) from the bottom edge. kx and ky are the 1x ones up
//   to the rounding of the spans (one device pixel in some hundreds).
// - The area is ceil(s * W) by ceil(s * H) device pixels: rounded up, so that
//   the picture covers every device pixel the area touches on the screen.
// - The outline is Round(s * width) device pixels wide, the width the eye
//   sees at 1x; halves go to the even width, like every Round here.
//
// At s = 1 each of these is the 1x value exactly (the same pixels, files and
// dump), and at a whole s every length is exactly s times the 1x one.

#include <cstdint>

#include "drawing_area.h"
#include "extended.h"

namespace tolmek {

// The ratios a picture is drawn at.
inline constexpr double kMinPixelRatio = 1;
inline constexpr double kMaxPixelRatio = 4;

// The drawing area measured in device pixels at one ratio.
struct DeviceArea {
  std::int32_t width = kAreaWidth, height = kAreaHeight;
  // Where the projection's origin goes: from the left edge, and from the
  // bottom edge (v grows upwards).
  std::int64_t centreU = kAreaWidth / 2, centreV = kAreaHeight / 2;
  // The width and height a drawing is shrunk to fit into.
  Extended roomU = kAreaWidth - kFitMargin, roomV = kAreaHeight - kFitMargin;
  friend bool operator==(const DeviceArea&, const DeviceArea&) = default;
};

// The area at ratio, which lies in kMinPixelRatio ... kMaxPixelRatio.
DeviceArea AreaAt(double ratio);

// The outline width in device pixels for a width of the slider's (1 ... 6).
int PenAt(double ratio, int width);

}  // namespace tolmek
