#pragma once
// How a fuzz target reports a broken property: a message, then an abort, so
// libFuzzer stops and keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

namespace tolmek::fuzz {

inline void Expect(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", property);
  std::abort();
}

}  // namespace tolmek::fuzz
