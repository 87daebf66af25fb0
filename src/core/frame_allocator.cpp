#include "frame_allocator.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace tolmek {

namespace {

std::size_t HugeRounded(std::size_t bytes) { return (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1); }

// The mapping a large block keeps: its whole huge pages and the guard.
std::size_t MappedBytes(std::size_t bytes) { return HugeRounded(bytes) + kArrayGuardBytes; }

}  // namespace

void* AllocateArrayBytes(std::size_t bytes) {
  if (bytes < kHugeArrayBytes) return ::operator new(bytes);
  // Asks for a huge page more than needed, then gives back what lies before
  // the first aligned address and after the block.
  const std::size_t size = HugeRounded(bytes);
  const std::size_t kept = size + kArrayGuardBytes;
  if (size < bytes || kept + kHugePageBytes < kept) throw std::bad_alloc();
  void* const mapped = mmap(nullptr, kept + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~std::uintptr_t{kHugePageBytes - 1};
  if (aligned > start) munmap(mapped, aligned - start);
  const std::uintptr_t end = start + kept + kHugePageBytes;
  if (end > aligned + kept) munmap(reinterpret_cast<void*>(aligned + kept), end - (aligned + kept));
  // Only advice: without huge pages the block works the same, page by page.
  (void)madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
  ASAN_POISON_MEMORY_REGION(reinterpret_cast<void*>(aligned + bytes), kept - bytes);
  return reinterpret_cast<void*>(aligned);
}

void FreeArrayBytes(void* data, std::size_t bytes) {
  if (bytes < kHugeArrayBytes) {
    ::operator delete(data);
    return;
  }
  // The next mapping made here must not find the poison.
  ASAN_UNPOISON_MEMORY_REGION(data, MappedBytes(bytes));
  munmap(data, MappedBytes(bytes));
}

BlockFootprint FootprintOf(std::size_t bytes) {
  if (bytes < kHugeArrayBytes) return {bytes, bytes, false};
  return {MappedBytes(bytes), MappedBytes(bytes) + kHugePageBytes, true};
}

}  // namespace tolmek
