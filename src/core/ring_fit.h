#pragma once
// Fitting a frame's projected ring into the drawing area: each coordinate
// scaled and rounded as ScaledRound gives it, the centre added, and a bit
// per run telling where the fitted points change.

#include <cstddef>
#include <cstdint>

#include "lanes.h"
#include "prism_state.h"

namespace tolmek {

class RingFit {
 public:
  RingFit(double scale, std::int64_t centreU, std::int64_t centreV)
      : scale_(scale), centreU_(centreU), centreV_(centreV) {}

  // Round(w * scale) + centre; w itself at scale 1, where that is exact.
  Point2 operator()(const Point2& p) const { return {Fit(p.u, centreU_), Fit(p.v, centreV_)}; }

  // Fits count ring points from[r] and the points above them fromTop[r]
  // into to[r] and toTop[r] (the same arrays or apart), four at a time on
  // the vector instructions chosen. Sets the bits of ChangeWords(count)
  // words from bottomWords and topWords on: bit r % 64 of word r / 64 when
  // the fitted point differs from the one before it, for r = 0 from last's.
  // last is left holding the fitted points of run count - 1.
  struct Last {
    Point2 bottom, top;
  };
  struct Ring {
    const Point2 *from, *fromTop;
    Point2 *to, *toTop;
  };
  void FitRuns(const Ring& ring, std::size_t count, std::uint64_t* bottomWords, std::uint64_t* topWords, Last& last,
               lanes::Instructions use = lanes::Instructions::Best) const;

  // What FitRuns leaves for count runs that all fit to the same points:
  // fitted.bottom in to[r], fitted.top in toTop[r], the bits of the first run
  // (against last) and none after it; last becomes fitted.
  static void Repeat(const Last& fitted, Point2* to, Point2* toTop, std::size_t count, std::uint64_t* bottomWords,
                     std::uint64_t* topWords, Last& last);

 private:
  std::int64_t Fit(std::int64_t w, std::int64_t centre) const;
  void FitRunsWide(const Ring& ring, std::size_t count, std::uint64_t* bottomWords, std::uint64_t* topWords,
                   Last& last) const;
  void FitRunsNarrow(const Ring& ring, std::size_t count, std::uint64_t* bottomWords, std::uint64_t* topWords,
                     Last& last) const;
  void FitRunsLanes(const Ring& ring, std::size_t count, std::uint64_t* bottomWords, std::uint64_t* topWords,
                    Last& last) const;

  double scale_;
  std::int64_t centreU_, centreV_;
};

}  // namespace tolmek
