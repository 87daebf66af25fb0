#pragma once
// Memory for the model's arrays. A fresh page costs a fault on first touch,
// and on some virtual machines a fault costs over 10 microseconds: a frame of
// ten thousand sides would wait longer for its 430 pages than for its
// drawing. Large arrays are therefore whole huge pages (2 MiB, aligned and
// advised as such), one fault each where the system grants them; small ones
// come from the ordinary heap.
//
// AddressSanitizer checks nothing in memory it did not hand out, so in that
// build (TOLMEK_ADDRESS_SANITIZER) a large array's mapping has a guard page
// after its whole pages, and everything past the bytes asked for is poisoned:
// the first byte written beyond the array is reported.

#include <cstddef>
#include <vector>

namespace tolmek {

// Arrays from this size up are made of huge pages.
inline constexpr std::size_t kHugeArrayBytes = std::size_t{128} << 10;
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

#if defined(TOLMEK_ADDRESS_SANITIZER)
inline constexpr std::size_t kArrayGuardBytes = std::size_t{4} << 10;
#else
inline constexpr std::size_t kArrayGuardBytes = 0;
#endif

// Throws std::bad_alloc when the memory cannot be had.
void* AllocateArrayBytes(std::size_t bytes);
void FreeArrayBytes(void* data, std::size_t bytes);

// What a block of this many bytes takes of the address space: from the heap
// exactly that, kept by the heap when the block is freed; as huge pages, its
// whole pages and guard, given back when it is freed, and while it is being
// made a huge page more, mapped to find an aligned start.
struct BlockFootprint {
  std::size_t made = 0;
  std::size_t whileMaking = 0;
  bool givenBack = false;
};
BlockFootprint FootprintOf(std::size_t bytes);

template <typename T>
struct FrameAllocator {
  using value_type = T;

  FrameAllocator() = default;
  template <typename U>
  FrameAllocator(const FrameAllocator<U>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(AllocateArrayBytes(count * sizeof(T))); }
  void deallocate(T* data, std::size_t count) { FreeArrayBytes(data, count * sizeof(T)); }

  template <typename U>
  friend bool operator==(const FrameAllocator&, const FrameAllocator<U>&) {
    return true;
  }
};

template <typename T>
using FrameArray = std::vector<T, FrameAllocator<T>>;

}  // namespace tolmek
