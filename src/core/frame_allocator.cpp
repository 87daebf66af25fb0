#include "frame_allocator.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace tolmek {

namespace {

std::size_t HugeRounded(std::size_t bytes) { return (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1); }

}  // namespace

void* AllocateArrayBytes(std::size_t bytes) {
  if (bytes < kHugeArrayBytes) return ::operator new(bytes);
  // Asks for a huge page more than needed, then gives back what lies before
  // the first aligned address and after the block.
  const std::size_t size = HugeRounded(bytes);
  if (size < bytes || size + kHugePageBytes < size) throw std::bad_alloc();
  void* const mapped = mmap(nullptr, size + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~std::uintptr_t{kHugePageBytes - 1};
  if (aligned > start) munmap(mapped, aligned - start);
  const std::uintptr_t end = start + size + kHugePageBytes;
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
  // Only advice: without huge pages the block works the same, page by page.
  (void)madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

void FreeArrayBytes(void* data, std::size_t bytes) {
  if (bytes < kHugeArrayBytes) {
    ::operator delete(data);
    return;
  }
  munmap(data, HugeRounded(bytes));
}

BlockFootprint FootprintOf(std::size_t bytes) {
  if (bytes < kHugeArrayBytes) return {bytes, bytes, false};
  return {HugeRounded(bytes), HugeRounded(bytes) + kHugePageBytes, true};
}

}  // namespace tolmek
