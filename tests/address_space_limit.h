#pragma once
// A real address-space limit for the tests of the memory bound: what the
// process maps now, and a soft limit set for a while.

#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>

// The address space the process maps now (VmSize), in bytes; 0 when unread.
inline std::uint64_t MappedNow() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  return 0;
}

// Sets the soft address-space limit, and puts back the one it found when it goes.
class AddressSpaceLimit {
 public:
  AddressSpaceLimit() { found_ = getrlimit(RLIMIT_AS, &before_) == 0; }
  ~AddressSpaceLimit() {
    if (found_) setrlimit(RLIMIT_AS, &before_);
  }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

  bool Set(rlim_t bytes) const {
    const rlimit lowered{bytes, before_.rlim_max};
    return found_ && setrlimit(RLIMIT_AS, &lowered) == 0;
  }
  bool Lift() const { return Set(before_.rlim_cur); }

 private:
  rlimit before_{};
  bool found_ = false;
};
