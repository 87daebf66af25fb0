/*
 * Finds the length of a looping turn by running the ticks on a copy of the view and looking for
 * their shortest repeat, then builds one set of inputs per tick.
 */
#include "animation_turn.h"

#include <algorithm>
#include <numeric>

namespace tolmek {

namespace {

constexpr std::int32_t kFullCircle = 360;

// What a picture depends on of its angle: the angle modulo 360, from 0 up.
std::int32_t PictureAngle(const ViewAngles& v, Rotation rotation) {
  const std::int32_t degrees = rotation == Rotation::Horizontal ? v.ElevationDeg : v.AzimuthDeg;
  // % keeps the dividend's sign, so -90 stays -90 until the added 360 makes it 270.
  return (degrees % kFullCircle + kFullCircle) % kFullCircle;
}

}  // namespace

std::int32_t TurnLength(const ViewAngles& shown, Rotation rotation, std::int32_t step) {
  // The picture angles of ticks 1 ... 720: two turns of the longest.
  std::vector<std::int32_t> ticks;
  ViewAngles v = shown;
  for (std::int32_t k = 0; k < 2 * kFullCircle; ++k) {
    RotationTick(v, rotation, step);
    ticks.push_back(PictureAngle(v, rotation));
  }
  // Trying p reads ticks up to 2p, so p = 360 needs all 720; step 100 from a small counter repeats
  // at 18.
  for (std::size_t p = 1; p <= kFullCircle; ++p)
    if (std::equal(ticks.begin(), ticks.begin() + static_cast<std::ptrdiff_t>(p),
                   ticks.begin() + static_cast<std::ptrdiff_t>(p)))
      return static_cast<std::int32_t>(p);
  return kFullCircle / std::gcd(step, kFullCircle);
}

std::vector<PrismInputs> TurnFrames(const PrismInputs& shown, Rotation rotation) {
  std::vector<PrismInputs> frames(static_cast<std::size_t>(TurnLength(shown, rotation, shown.AngleStep)), shown);
  // Frame 0 stays as shown; each later one ticks the frame before, carrying its counter on.
  for (std::size_t k = 1; k < frames.size(); ++k) {
    frames[k] = frames[k - 1];
    RotationTick(frames[k], rotation, shown.AngleStep);
  }
  return frames;
}

}  // namespace tolmek
