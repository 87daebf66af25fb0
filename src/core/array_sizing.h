#pragma once
// Room in the model's arrays for a frame. Every frame rewrites them
// completely, so nothing they hold needs to survive.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "frame_control.h"

namespace tolmek {

// Arrays holding more than this much keep it only while a frame needs at
// least a quarter of it; smaller ones never give memory back.
inline constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

// Whether room for count elements takes a new block: when the array must
// grow, or when it holds more than kKeptBytes and a frame needs less than a
// quarter of it (the memory is given back).
template <typename T, typename Allocator>
bool NeedsNewBlock(const std::vector<T, Allocator>& array, std::size_t count) {
  const std::size_t held = array.capacity();
  return count > held || (held * sizeof(T) > kKeptBytes && count < held / 4);
}

// Frees the array's block.
template <typename T, typename Allocator>
void Release(std::vector<T, Allocator>& array) {
  std::vector<T, Allocator>().swap(array);
}

// Gives the array capacity for count elements: keeps it while frames of a
// similar size follow, so a steady rotation allocates and faults nothing;
// frees before growing, so the old and the new arrays are never held
// together; and gives memory back when a frame needs much less.
template <typename T, typename Allocator>
void ReserveForFrame(std::vector<T, Allocator>& array, std::size_t count) {
  if (!NeedsNewBlock(array, count)) return;
  Release(array);
  array.reserve(count);
}

// Empties the array and gives it room for count elements without writing
// any, for a stage that appends them in a loop that looks at its control.
template <typename T, typename Allocator>
void MakeRoomForFrame(std::vector<T, Allocator>& array, std::size_t count) {
  ReserveForFrame(array, count);
  array.clear();
}

// Gives the array count elements, of unspecified value, for a stage that
// writes them out of order. Elements it adds are written as zeros, a slice
// at a time, each after a look at the control (the progress stays where it
// is), so that no step the size of the array runs unwatched; a frame of the
// same size as the one before adds none.
template <typename T, typename Allocator>
void SizeForFrame(std::vector<T, Allocator>& array, std::size_t count, FrameControl* control) {
  ReserveForFrame(array, count);
  constexpr std::size_t kSlice = FrameControl::kStride;
  while (array.size() < count) {
    if (control) control->CheckPoint(control->Progress());
    array.resize(std::min(count, array.size() + kSlice));
  }
  array.resize(count);
}

}  // namespace tolmek
