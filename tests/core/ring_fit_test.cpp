// Fitting a projected ring four runs at a time, on the widest vector
// instructions and on the baseline, against each coordinate scaled and
// rounded at extended precision: the same points and the same change bits,
// for rings whose products land next to half-integers, whose fitted points
// repeat, whose top point's u differs from the bottom one's, in place and
// into arrays of their own, in one call and in two that carry the last run
// over.

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pixel_ratio.h"
#include "point_printing.h"
#include "prism_state.h"
#include "ring_fit.h"
#include "scaled_round.h"

using namespace tolmek;

namespace {

constexpr std::int64_t kCentreU = 244, kCentreV = 240;

struct Ring {
  std::vector<Point2> bottom, top;
};

// Runs whose products with scale lie next to k + 1/2, five runs to each k
// (so fitted points repeat), the top points 77 above; at a few runs the top
// point's u is one more than the bottom point's.
Ring MakeRing(std::size_t runs, double scale) {
  Ring ring;
  for (std::size_t r = 0; r < runs; ++r) {
    const auto k = static_cast<double>(r / 5);
    const std::int64_t step = static_cast<std::int64_t>(r % 3) - 1;
    const std::int64_t u = std::llround((k + 0.5) / scale) + step;
    const std::int64_t v = std::llround((200.5 - k) / scale) - step;
    ring.bottom.push_back({u, v});
    ring.top.push_back({r % 97 == 13 ? u + 1 : u, v + 77});
  }
  return ring;
}

std::int64_t ExtendedFit(std::int64_t w, double scale, std::int64_t centre) {
  return (scale == 1 ? w : ExtendedScaledRound(w, scale)) + centre;
}

std::vector<std::uint64_t> ChangeBits(const std::vector<Point2>& fitted) {
  std::vector<std::uint64_t> words(ChangeWords(fitted.size()));
  for (std::size_t r = 0; r < fitted.size(); ++r)
    if (r == 0 || fitted[r] != fitted[r - 1]) words[r / 64] |= std::uint64_t{1} << (r % 64);
  return words;
}

}  // namespace

Q_DECLARE_METATYPE(tolmek::lanes::Instructions)

class RingFitTest : public QObject {
  Q_OBJECT

 private slots:
  void sameAsPointByPoint_data() {
    QTest::addColumn<qint64>("span");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("split");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<lanes::Instructions>("use");
    for (const auto use : {lanes::Instructions::Best, lanes::Instructions::Baseline}) {
      const char* name = use == lanes::Instructions::Best ? "best" : "baseline";
      QTest::addRow("%s, unscaled", name) << qint64{300} << 1000 << 0 << true << use;
      QTest::addRow("%s, span 2e6", name) << qint64{2000001} << 1000 << 0 << false << use;
      QTest::addRow("%s, span 2e6, two calls", name) << qint64{2000001} << 1003 << 128 << true << use;
      QTest::addRow("%s, span 2^34", name) << qint64{17179869183} << 999 << 64 << false << use;
      QTest::addRow("%s, three runs", name) << qint64{4001} << 3 << 0 << true << use;
    }
  }
  void sameAsPointByPoint() {
    QFETCH(qint64, span);
    QFETCH(int, runs);
    QFETCH(int, split);
    QFETCH(bool, inPlace);
    QFETCH(lanes::Instructions, use);
    const auto scale = std::min(1.0, static_cast<double>(AreaAt(1).roomU / static_cast<Extended>(span)));
    Ring ring = MakeRing(static_cast<std::size_t>(runs), scale);
    Ring expected;
    for (std::size_t r = 0; r < ring.bottom.size(); ++r) {
      expected.bottom.push_back(
          {ExtendedFit(ring.bottom[r].u, scale, kCentreU), ExtendedFit(ring.bottom[r].v, scale, kCentreV)});
      expected.top.push_back({ExtendedFit(ring.top[r].u, scale, kCentreU), ExtendedFit(ring.top[r].v, scale, kCentreV)});
    }
    const std::size_t count = ring.bottom.size(), words = ChangeWords(count);
    std::vector<std::uint64_t> bottomBits(words, ~std::uint64_t{0}), topBits(words, ~std::uint64_t{0});
    const RingFit fit(scale, kCentreU, kCentreV);
    // The point before run 0: none of the ring's.
    RingFit::Last last{{-1, -1}, {-1, -1}};
    // In place, or into arrays of their own.
    Ring fitted = inPlace ? ring : Ring{std::vector<Point2>(count), std::vector<Point2>(count)};
    Ring& to = inPlace ? ring : fitted;
    const auto fitRuns = [&](std::size_t first, std::size_t length) {
      const RingFit::Ring part{ring.bottom.data() + first, ring.top.data() + first, to.bottom.data() + first,
                               to.top.data() + first};
      fit.FitRuns(part, length, bottomBits.data() + first / 64, topBits.data() + first / 64, last, use);
    };
    const auto splitAt = static_cast<std::size_t>(split);
    if (splitAt > 0) fitRuns(0, splitAt);
    fitRuns(splitAt, count - splitAt);
    ring = to;
    for (std::size_t r = 0; r < count; ++r) {
      QCOMPARE(ring.bottom[r], expected.bottom[r]);
      QCOMPARE(ring.top[r], expected.top[r]);
    }
    QCOMPARE(bottomBits, ChangeBits(expected.bottom));
    QCOMPARE(topBits, ChangeBits(expected.top));
    // The ring repeats fitted points, and holds products next to
    // half-integers, where the double arithmetic may need the extended one.
    if (scale < 1 && runs > 100) {
      QVERIFY(std::popcount(bottomBits[0]) < 64);
      int nearHalf = 0;
      for (const Point2& p : MakeRing(count, scale).bottom) {
        const Extended product = static_cast<Extended>(p.u) * scale;
        nearHalf += std::fabs(product - std::floor(product) - 0.5L) < 0x1p-20L;
      }
      QVERIFY(nearHalf > 0);
    }
  }
};

QTEST_APPLESS_MAIN(RingFitTest)
#include "ring_fit_test.moc"
