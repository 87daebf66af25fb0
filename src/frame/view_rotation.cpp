/*
 * Advance keeps a copy of the angles before it changes them, and Stop restores that copy unless a
 * press or a frame's end has cleared it.
 */
#include "view_rotation.h"

#include <algorithm>
#include <utility>

namespace tolmek {

namespace {

std::size_t Index(Rotation rotation) { return rotation == Rotation::Horizontal ? 0 : 1; }

}  // namespace

void ViewRotation::Start(Rotation rotation) { running_[Index(rotation)] = true; }

bool ViewRotation::Take(Rotation rotation, bool frameInProgress) {
  if (!frameInProgress) return true;
  // Three ticks of one rotation during a frame leave a single entry in held_.
  if (running_[Index(rotation)] && std::find(held_.begin(), held_.end(), rotation) == held_.end())
    held_.push_back(rotation);
  return false;
}

const ViewAngles& ViewRotation::Advance(Rotation rotation, std::int32_t step) {
  beforeTick_ = angles_;
  RotationTick(angles_, rotation, step);
  return angles_;
}

std::vector<Rotation> ViewRotation::TakeHeld() { return std::exchange(held_, {}); }

bool ViewRotation::Stop() {
  running_[0] = running_[1] = false;
  held_.clear();
  if (!beforeTick_) return false;
  // The exchange empties the copy, so a second Stop returns false.
  angles_ = *std::exchange(beforeTick_, std::nullopt);
  return true;
}

}  // namespace tolmek
