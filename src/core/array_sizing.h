#pragma once
// Room in the model's arrays for a frame. Every frame rewrites them
// completely, so nothing they hold needs to survive.

#include <cstddef>
#include <vector>

namespace tolmek {

// Arrays holding more than this much keep it only while a frame needs at
// least a quarter of it; smaller ones never give memory back.
inline constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

// Empties the array and gives it room for count elements without writing
// any: a stage appends them in a loop that looks at its FrameControl, so no
// step the size of the array runs unwatched. Keeps the capacity while frames
// of a similar size follow, so a steady rotation allocates and faults
// nothing; frees before growing, so the old and the new arrays are never held
// together; and gives memory back when a frame needs much less.
template <typename T, typename Allocator>
void MakeRoomForFrame(std::vector<T, Allocator>& array, std::size_t count) {
  const std::size_t held = array.capacity();
  const bool grows = count > held;
  const bool wasteful = held * sizeof(T) > kKeptBytes && count < held / 4;
  if (grows || wasteful) {
    std::vector<T, Allocator>().swap(array);
    array.reserve(count);
  }
  array.clear();
}

}  // namespace tolmek
