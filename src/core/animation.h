#pragma once
// One step of a rotation: the new view angle from the tick counter.

#include <cstdint>

#include "prism_state.h"

namespace tolmek {

struct AnimationStep {
  std::int32_t angle;    // degrees, never <= 0
  std::int32_t counter;  // the counter for the next tick
};

// angle = counter x step as a 32-bit product that wraps around, 360 when that
// is not positive; the counter advances by one (and wraps too). Angles are not
// reduced modulo 360: only their sine and cosine matter.
constexpr AnimationStep AdvanceAnimation(std::int32_t counter, std::int32_t step) {
  // Unsigned arithmetic gives the wrap-around without signed overflow.
  auto angle = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) * static_cast<std::uint32_t>(step));
  if (angle <= 0) angle = 360;
  return {angle, static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u)};
}

// The two rotations: "Rotuj horizontalne" turns the elevation, "Rotuj
// vertikalne" the azimuth, each with its own tick counter.
enum class Rotation { Horizontal, Vertical };

// One tick of a rotation: its angle becomes its counter times step (as
// AdvanceAnimation gives it) and its counter advances. The caller redraws.
inline void RotationTick(ViewAngles& s, Rotation rotation, std::int32_t step) {
  const bool horizontal = rotation == Rotation::Horizontal;
  std::int32_t& angle = horizontal ? s.ElevationDeg : s.AzimuthDeg;
  std::int32_t& counter = horizontal ? s.ElevationTick : s.AzimuthTick;
  const AnimationStep next = AdvanceAnimation(counter, step);
  angle = next.angle;
  counter = next.counter;
}

}  // namespace tolmek
