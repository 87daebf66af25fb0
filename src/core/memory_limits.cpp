/*
 * Works out how many more bytes the process can take by reading text files under a given root and
 * subtracting use from limit, one source at a time. Small parsers turn a line into an optional
 * number, and a source that yields none leaves its field at kNoLimit, which drops out when the
 * smallest is taken. Control groups take two steps: the process's group list becomes candidate
 * folders, then each is walked up to its mount. Nothing is cached, so each call reads the files
 * again.
 */
#include "memory_limits.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolmek {

namespace {

namespace fs = std::filesystem;

// Reads the leading digits and ignores what follows, so " 1234 kB" gives 1234. Blank text, a word
// such as "max" and a number past 64 bits give no value.
std::optional<std::uint64_t> ParseNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

std::optional<std::string> ReadFirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  return line;
}

// A "Key:   1234 kB" line of meminfo or status, in bytes.
std::optional<std::uint64_t> ReadKibField(const fs::path& file, std::string_view key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // The colon must follow the key at once, so a longer name that starts with the key does not
    // match.
    if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == ':') {
      const auto kib = ParseNumber(std::string_view(line).substr(key.size() + 1));
      // Keeps the multiplication by 1024 from wrapping.
      if (!kib || *kib > kNoLimit / 1024) return std::nullopt;
      return *kib * 1024;
    }
  }
  return std::nullopt;
}

// With limit 100, used 130 and released 50, 80 stays in use and 20 is left. An unknown use counts
// as zero, and both subtractions stop at zero instead of wrapping.
std::uint64_t Less(std::uint64_t limit, std::optional<std::uint64_t> used, std::uint64_t released = 0) {
  if (limit == kNoLimit) return kNoLimit;
  const std::uint64_t stays = used.value_or(0) - std::min(used.value_or(0), released);
  return limit - std::min(limit, stays);
}

// The group's path within each hierarchy that holds a memory controller,
// with that hierarchy's mount point and file names.
struct GroupFiles {
  fs::path mount;
  std::string group;  // "/a/b"
  const char* limitFile;
  const char* usageFile;
};

std::vector<GroupFiles> MemoryGroups(const fs::path& root) {
  std::vector<GroupFiles> groups;
  std::ifstream in(root / "proc/self/cgroup");
  std::string line;
  while (std::getline(in, line)) {
    // hierarchy-id:controllers:path; v2 has id 0 and no controllers.
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    // Takes everything after the second colon, so a path with colons of its own stays whole.
    const std::string group = line.substr(second + 1);
    if (controllers.empty()) {
      // Both mount points are listed without checking; one that does not exist has no limit file
      // to read and changes nothing.
      for (const char* mount : {"sys/fs/cgroup", "sys/fs/cgroup/unified"})
        groups.push_back({root / mount, group, "memory.max", "memory.current"});
    } else if (("," + controllers + ",").find(",memory,") != std::string::npos) {
      groups.push_back({root / "sys/fs/cgroup/memory", group, "memory.limit_in_bytes", "memory.usage_in_bytes"});
    }
  }
  return groups;
}

// Limits apply down the tree: walk from the process's group up to the
// hierarchy's root and take the tightest limit less its group's usage. Groups
// a container does not show are skipped.
std::uint64_t GroupHeadroom(const GroupFiles& files, std::uint64_t released) {
  std::uint64_t headroom = kNoLimit;
  // The leading slash has to go: joining an absolute path to the mount would replace the mount.
  fs::path group = fs::path(files.group).relative_path();
  while (true) {
    const fs::path folder = files.mount / group;
    if (const auto limitText = ReadFirstLine(folder / files.limitFile)) {
      // "max" (v2) means no limit; v1 writes a huge number instead.
      if (const auto limit = ParseNumber(*limitText)) {
        const auto usage = ReadFirstLine(folder / files.usageFile);
        headroom = std::min(headroom, Less(*limit, usage ? ParseNumber(*usage) : std::nullopt, released));
      }
    }
    // The empty path is the mount itself, read before the loop ends: "a/b", then "a", then "".
    if (group.empty()) break;
    group = group.has_parent_path() ? group.parent_path() : fs::path();
  }
  return headroom;
}

std::uint64_t LimitBytes(int resource) {
  rlimit limit{};
  // The soft limit, rlim_cur, is the one in force.
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kNoLimit;
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

}  // namespace

std::uint64_t MemoryHeadroom::Smallest() const {
  return std::min({physical, available, controlGroup, addressSpace, data});
}

ResourceLimits ReadResourceLimits() { return {LimitBytes(RLIMIT_AS), LimitBytes(RLIMIT_DATA)}; }

MemoryHeadroom ReadMemoryHeadroom(const fs::path& root, const ResourceLimits& limits,
                                  const MemoryReleased& released) {
  MemoryHeadroom headroom;
  const fs::path meminfo = root / "proc/meminfo";
  headroom.physical = ReadKibField(meminfo, "MemTotal").value_or(kNoLimit);
  // The sum stops at kNoLimit - 1, so a known amount never reads as no limit.
  if (const auto available = ReadKibField(meminfo, "MemAvailable"))
    headroom.available = *available + std::min(released.written, kNoLimit - 1 - *available);
  for (const GroupFiles& group : MemoryGroups(root))
    headroom.controlGroup = std::min(headroom.controlGroup, GroupHeadroom(group, released.written));
  const fs::path status = root / "proc/self/status";
  // Address space and data count mappings whether written or not, hence mapped here and written
  // above.
  headroom.addressSpace = Less(limits.addressSpace, ReadKibField(status, "VmSize"), released.mapped);
  headroom.data = Less(limits.data, ReadKibField(status, "VmData"), released.mapped);
  return headroom;
}

MemoryHeadroom ReadMemoryHeadroom(const MemoryReleased& released) {
  return ReadMemoryHeadroom("/", ReadResourceLimits(), released);
}

}  // namespace tolmek
