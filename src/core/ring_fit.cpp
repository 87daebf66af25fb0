#include "ring_fit.h"

#include <algorithm>
#include <cstring>

#include "scaled_round.h"

namespace tolmek {

std::int64_t RingFit::Fit(std::int64_t w, std::int64_t centre) const {
  // Round(w * 1) is w for every 64-bit w (the extended mantissa holds it).
  return (scale_ == 1 ? w : ScaledRound(w, scale_)) + centre;
}

// Four runs at a time, each lane as ScaledRound computes it, the same
// operations in the same order; a group of four with a lane the bound does
// not settle, or whose top point's u differs from its bottom point's (never
// in a projected prism), is fitted point by point.
[[gnu::always_inline]] inline void RingFit::FitRunsLanes(const Ring& ring, std::size_t count,
                                                         std::uint64_t* bottomWords, std::uint64_t* topWords,
                                                         Last& last) const {
  using namespace lanes;
  constexpr std::int64_t kExact = std::int64_t{1} << 50;
  // Four lanes fitted into fitted; the lanes the bound settles.
  const auto fitLanes = [&](Ints w, std::int64_t centre, Ints& fitted) __attribute__((always_inline)) {
    if (scale_ == 1) {
      fitted = w + centre;
      return ~Ints{};
    }
    const Ints inRange = (Ints)(w > -kExact) & (Ints)(w < kExact);
    const Doubles p = DoublesOfInts(w & inRange) * scale_;
    const Doubles shifted = Shifted(p);
    const Doubles k = Unshifted(shifted);
    // Unsigned: a lane left unsettled may hold anything.
    fitted = (Ints)((Words)IntsOfShifted(shifted) + static_cast<std::uint64_t>(centre));
    return inRange & (Ints)(Abs(p) < 0x1p50) & (Ints)(Abs(p - k) < 0.5 - 0x1p-51 * Abs(p));
  };
  // One run point by point, its bits added to the word's.
  const auto fitOne = [&](std::size_t r, std::uint64_t& bottomBits, std::uint64_t& topBits) {
    const Point2 b = (*this)(ring.from[r]), t = (*this)(ring.fromTop[r]);
    bottomBits |= std::uint64_t{b != last.bottom} << (r % 64);
    topBits |= std::uint64_t{t != last.top} << (r % 64);
    ring.to[r] = last.bottom = b;
    ring.toTop[r] = last.top = t;
  };
  // The last run's fitted coordinates in lane 3, the others unused.
  Ints lastU, lastBelow, lastUTop, lastAbove;
  const auto toLanes = [&] {
    lastU = Ints{0, 0, 0, last.bottom.u}, lastBelow = Ints{0, 0, 0, last.bottom.v};
    lastUTop = Ints{0, 0, 0, last.top.u}, lastAbove = Ints{0, 0, 0, last.top.v};
  };
  const auto fromLanes = [&] { last = {{lastU[3], lastBelow[3]}, {lastUTop[3], lastAbove[3]}}; };
  toLanes();
  for (std::size_t word = 0; word * 64 < count; ++word) {
    // A lane's bits collect in its own word, ORed together at the end.
    Words bottomLanes{}, topLanes{};
    std::uint64_t bottomBits = 0, topBits = 0;
    const std::size_t stop = std::min(count, word * 64 + 64);
    std::size_t r = word * 64;
    for (; r + 4 <= stop; r += 4) {
      Ints b01, b23, t01, t23;
      std::memcpy(&b01, ring.from + r, sizeof b01);
      std::memcpy(&b23, ring.from + r + 2, sizeof b23);
      std::memcpy(&t01, ring.fromTop + r, sizeof t01);
      std::memcpy(&t23, ring.fromTop + r + 2, sizeof t23);
      const Ints u = __builtin_shufflevector(b01, b23, 0, 2, 4, 6);
      const Ints vBelow = __builtin_shufflevector(b01, b23, 1, 3, 5, 7);
      const Ints uTop = __builtin_shufflevector(t01, t23, 0, 2, 4, 6);
      const Ints vAbove = __builtin_shufflevector(t01, t23, 1, 3, 5, 7);
      Ints fu, fBelow, fAbove;
      const Ints settled = (Ints)(u == uTop) & fitLanes(u, centreU_, fu) & fitLanes(vBelow, centreV_, fBelow) &
                           fitLanes(vAbove, centreV_, fAbove);
      if (!All(settled)) {
        fromLanes();
        for (std::size_t q = r; q < r + 4; ++q) fitOne(q, bottomBits, topBits);
        toLanes();
        continue;
      }
      // Each lane against the lane before, the first against the last run.
      const Ints belowChanged = (Ints)(fu != __builtin_shufflevector(lastU, fu, 3, 4, 5, 6)) |
                                (Ints)(fBelow != __builtin_shufflevector(lastBelow, fBelow, 3, 4, 5, 6));
      const Ints aboveChanged = (Ints)(fu != __builtin_shufflevector(lastUTop, fu, 3, 4, 5, 6)) |
                                (Ints)(fAbove != __builtin_shufflevector(lastAbove, fAbove, 3, 4, 5, 6));
      const Words laneBits = Words{1, 2, 4, 8} << (r % 64);
      bottomLanes |= (Words)belowChanged & laneBits;
      topLanes |= (Words)aboveChanged & laneBits;
      lastU = lastUTop = fu;
      lastBelow = fBelow;
      lastAbove = fAbove;
      // Point2 (trivially copyable) holds u and v side by side.
      b01 = __builtin_shufflevector(fu, fBelow, 0, 4, 1, 5);
      b23 = __builtin_shufflevector(fu, fBelow, 2, 6, 3, 7);
      t01 = __builtin_shufflevector(fu, fAbove, 0, 4, 1, 5);
      t23 = __builtin_shufflevector(fu, fAbove, 2, 6, 3, 7);
      std::memcpy(static_cast<void*>(ring.to + r), &b01, sizeof b01);
      std::memcpy(static_cast<void*>(ring.to + r + 2), &b23, sizeof b23);
      std::memcpy(static_cast<void*>(ring.toTop + r), &t01, sizeof t01);
      std::memcpy(static_cast<void*>(ring.toTop + r + 2), &t23, sizeof t23);
    }
    fromLanes();
    for (; r < stop; ++r) fitOne(r, bottomBits, topBits);
    toLanes();
    bottomBits |= bottomLanes[0] | bottomLanes[1] | bottomLanes[2] | bottomLanes[3];
    topBits |= topLanes[0] | topLanes[1] | topLanes[2] | topLanes[3];
    bottomWords[word] = bottomBits;
    topWords[word] = topBits;
  }
  fromLanes();
}

void RingFit::Repeat(const Last& fitted, Point2* to, Point2* toTop, std::size_t count, std::uint64_t* bottomWords,
                     std::uint64_t* topWords, Last& last) {
  if (count == 0) return;
  std::fill(to, to + count, fitted.bottom);
  std::fill(toTop, toTop + count, fitted.top);
  const std::size_t words = ChangeWords(count);
  std::fill(bottomWords, bottomWords + words, 0);
  std::fill(topWords, topWords + words, 0);
  bottomWords[0] = fitted.bottom != last.bottom;
  topWords[0] = fitted.top != last.top;
  last = fitted;
}

[[gnu::target("avx2")]] void RingFit::FitRunsWide(const Ring& ring, std::size_t count, std::uint64_t* bottomWords,
                                                  std::uint64_t* topWords, Last& last) const {
  FitRunsLanes(ring, count, bottomWords, topWords, last);
}

void RingFit::FitRunsNarrow(const Ring& ring, std::size_t count, std::uint64_t* bottomWords, std::uint64_t* topWords,
                            Last& last) const {
  FitRunsLanes(ring, count, bottomWords, topWords, last);
}

void RingFit::FitRuns(const Ring& ring, std::size_t count, std::uint64_t* bottomWords, std::uint64_t* topWords,
                      Last& last, lanes::Instructions use) const {
  if (lanes::UseWide(use)) return FitRunsWide(ring, count, bottomWords, topWords, last);
  FitRunsNarrow(ring, count, bottomWords, topWords, last);
}

}  // namespace tolmek
