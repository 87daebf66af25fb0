#pragma once
// One whole turn of a rotation, as an animation that loops shows it.

#include <cstdint>
#include <vector>

#include "animation.h"
#include "prism_state.h"

namespace tolmek {

// The ticks of one turn from the view shown. A picture follows its angle
// modulo 360 (only sine and cosine are taken; an angle 360 further on is
// another double in radians, so a rare point may round to the pixel beside
// it), and tick k's angle is the counter times step, so the ticks repeat every
// 360 / gcd(step, 360) as long as the product neither passes 2^31 (the angle
// then stays 360 for millions of ticks) nor wraps past 2^32 (which is not a
// multiple of 360: the angles shift by 256). So the turn is the shortest p (at
// most 360) for which ticks 1 ... p come again as ticks p + 1 ... 2p: 360 /
// gcd far from the wrap, 1 where the angle stays 360. Where the wrap comes
// within two turns no p repeats, and the turn is 360 / gcd, which jumps where
// the window jumps. Tick p then shows the shown picture again whenever that
// came from a tick; the start elevation 30 with counter 30 is off the
// sequence, and an animation from it jumps once per loop, back to the picture
// shown.
std::int32_t TurnLength(const ViewAngles& shown, Rotation rotation, std::int32_t step);

// The inputs of ticks 0 ... TurnLength - 1 of rotation from shown, each
// with its counters as the window has them after that many ticks.
std::vector<PrismInputs> TurnFrames(const PrismInputs& shown, Rotation rotation);

}  // namespace tolmek
