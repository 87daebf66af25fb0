#pragma once
// Four doubles or four 64-bit integers handled at once, for the loops that
// run once per ring point in every frame. The compiler's vector types: the
// same IEEE operations as the scalar code, lane by lane (contraction into
// fused multiply-adds is off for the whole build), on whatever vector
// instructions the function is compiled for.

#include <cstdint>
#include <cstring>

// Every function here is inlined into its caller, compiled for the caller's
// instructions: no vector crosses a call.

namespace tolmek::lanes {

// Which vector instructions a loop runs on: the widest this processor has
// (AVX2 or the baseline SSE2), or the baseline on any processor.
enum class Instructions { Best, Baseline };

// Whether Best means AVX2 here.
inline bool UseWide(Instructions use) {
  static const bool wide = __builtin_cpu_supports("avx2");
  return use == Instructions::Best && wide;
}

using Doubles = double __attribute__((vector_size(32)));
using Ints = std::int64_t __attribute__((vector_size(32)));
using Words = std::uint64_t __attribute__((vector_size(32)));
using Ints32 = std::int32_t __attribute__((vector_size(16)));

inline constexpr double kMagic = 0x1.8p52;

// x + 1.5 * 2^52: for |x| < 2^51 its low bits hold the nearest integer to
// x, ties to even, and subtracting the constant again gives that integer as
// a double.
[[gnu::always_inline]] inline Doubles Shifted(Doubles x) { return x + kMagic; }
[[gnu::always_inline]] inline Doubles Unshifted(Doubles shifted) { return shifted - kMagic; }

// The integers a Shifted value holds, as 64-bit integers (in unsigned
// arithmetic: a lane that held no such integer wraps, harmlessly).
[[gnu::always_inline]] inline Ints IntsOfShifted(Doubles shifted) {
  Words bits;
  std::memcpy(&bits, &shifted, sizeof bits);
  std::uint64_t magicBits;
  constexpr double magic = kMagic;
  std::memcpy(&magicBits, &magic, sizeof magicBits);
  return (Ints)(bits - magicBits);
}

// Integers below 2^51 in magnitude as doubles, exactly.
[[gnu::always_inline]] inline Doubles DoublesOfInts(Ints w) {
  std::int64_t magicBits;
  constexpr double magic = kMagic;
  std::memcpy(&magicBits, &magic, sizeof magicBits);
  const Ints bits = w + magicBits;
  Doubles shifted;
  std::memcpy(&shifted, &bits, sizeof shifted);
  return shifted - kMagic;
}

[[gnu::always_inline]] inline Doubles Abs(Doubles x) {
  Ints bits;
  std::memcpy(&bits, &x, sizeof bits);
  bits &= INT64_MAX;
  Doubles result;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}

// Whether every lane of a comparison's result is true.
[[gnu::always_inline]] inline bool All(Ints mask) { return (mask[0] & mask[1] & mask[2] & mask[3]) != 0; }

[[gnu::always_inline]] inline Ints Select(Ints mask, Ints ifTrue, Ints ifFalse) {
  return (ifTrue & mask) | (ifFalse & ~mask);
}

[[gnu::always_inline]] inline Doubles Select(Ints mask, Doubles ifTrue, Doubles ifFalse) {
  Ints t, f;
  std::memcpy(&t, &ifTrue, sizeof t);
  std::memcpy(&f, &ifFalse, sizeof f);
  const Ints chosen = Select(mask, t, f);
  Doubles result;
  std::memcpy(&result, &chosen, sizeof result);
  return result;
}

// Lane by lane as std::min and std::max choose.
[[gnu::always_inline]] inline Doubles Min(Doubles a, Doubles b) { return Select((Ints)(b < a), b, a); }
[[gnu::always_inline]] inline Doubles Max(Doubles a, Doubles b) { return Select((Ints)(a < b), b, a); }

}  // namespace tolmek::lanes
