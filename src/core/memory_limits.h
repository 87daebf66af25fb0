#pragma once
// How much more memory this process may take: the smallest of the machine's
// memory, what the system reports available, the control group's limit less
// its use, and the address-space and data limits less what the process uses.

#include <cstdint>
#include <filesystem>
#include <limits>

namespace tolmek {

inline constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// The process's own resource limits in bytes (kNoLimit when unlimited).
struct ResourceLimits {
  std::uint64_t addressSpace = kNoLimit;  // RLIMIT_AS
  std::uint64_t data = kNoLimit;          // RLIMIT_DATA
};

// Bytes still to be had under each limit; kNoLimit where a limit is absent or
// cannot be read.
struct MemoryHeadroom {
  std::uint64_t physical = kNoLimit;      // MemTotal
  std::uint64_t available = kNoLimit;     // MemAvailable
  std::uint64_t controlGroup = kNoLimit;  // smallest limit - usage of the group and its parents
  std::uint64_t addressSpace = kNoLimit;  // RLIMIT_AS - VmSize
  std::uint64_t data = kNoLimit;          // RLIMIT_DATA - VmData

  std::uint64_t Smallest() const;
};

ResourceLimits ReadResourceLimits();

// What the process will give back before it takes more: mappings it will
// unmap, and the part of them it has written (at least what is resident).
struct MemoryReleased {
  std::uint64_t mapped = 0;
  std::uint64_t written = 0;
};

// Reads proc/meminfo, proc/self/status, proc/self/cgroup and the control
// group files (v2 memory.max / memory.current, v1 memory.limit_in_bytes /
// memory.usage_in_bytes) under root, which is "/" on a running system. What
// released gives back is taken off each use before the use is taken off its
// limit: a use over its limit (one lowered since) is not lost on the way.
MemoryHeadroom ReadMemoryHeadroom(const std::filesystem::path& root, const ResourceLimits& limits,
                                  const MemoryReleased& released = {});

// The headroom of this process now, once released is given back.
MemoryHeadroom ReadMemoryHeadroom(const MemoryReleased& released = {});

}  // namespace tolmek
