// The fit's scaling in double arithmetic against the extended one it stands
// for: the same integers for the scales that spans from a few pixels to
// 2^34 give, at the device pixel ratios, for coordinates across the whole
// range and for those whose product lands next to a half-integer.

#include <QTest>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pixel_ratio.h"
#include "scaled_round.h"

using namespace tolmek;

namespace {

// Coordinates whose product with scale lies closest to k + 1/2, for k across
// the area and beyond, and their neighbours; then a spread over the range.
std::vector<std::int64_t> Coordinates(double scale) {
  std::vector<std::int64_t> values;
  for (std::int64_t k = -3000; k <= 3000; k += 7) {
    const auto centre = static_cast<std::int64_t>(std::llround((static_cast<double>(k) + 0.5) / scale));
    for (std::int64_t d = -2; d <= 2; ++d) values.push_back(centre + d);
  }
  for (std::int64_t w = -(std::int64_t{1} << 35); w <= (std::int64_t{1} << 35); w += 987654321) values.push_back(w);
  for (const std::int64_t w : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{1} << 50,
                               -(std::int64_t{1} << 50), std::int64_t{1} << 53, INT64_MAX / 2, INT64_MIN / 2})
    values.push_back(w);
  return values;
}

}  // namespace

class ScaledRoundTest : public QObject {
  Q_OBJECT

 private slots:
  void sameIntegersAsExtended_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<qint64>("span");
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 4.0}) {
      for (const qint64 span : {qint64{440}, qint64{977}, qint64{4001}, qint64{2000001}, qint64{20000003},
                                qint64{4000000001}, qint64{8589934591}, qint64{17179869183}}) {
        QTest::addRow("ratio %g, span %lld", ratio, static_cast<long long>(span)) << ratio << span;
      }
    }
  }
  void sameIntegersAsExtended() {
    QFETCH(double, ratio);
    QFETCH(qint64, span);
    // The scale as the fit makes it from a span of device pixels.
    const auto scale = static_cast<double>(AreaAt(ratio).roomU / (ratio * static_cast<Extended>(span)));
    int nearHalf = 0;
    for (const std::int64_t w : Coordinates(scale)) {
      const Extended product = static_cast<Extended>(w) * scale;
      if (std::fabs(product - std::floor(product) - 0.5L) < 0x1p-20L) ++nearHalf;
      QCOMPARE(ScaledRound(w, scale), ExtendedScaledRound(w, scale));
    }
    // Where a pixel spans many coordinates, the table reaches the products
    // that need the extended fallback.
    if (span > 1000000) QVERIFY(nearHalf > 0);
  }

  // Exact halves round to even as the extended product does, on both sides
  // of zero.
  void halvesRoundToEven_data() {
    QTest::addColumn<qint64>("w");
    QTest::addColumn<double>("scale");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("0.5") << qint64{1} << 0.5 << qint64{0};
    QTest::newRow("1.5") << qint64{3} << 0.5 << qint64{2};
    QTest::newRow("2.5") << qint64{5} << 0.5 << qint64{2};
    QTest::newRow("-2.5") << qint64{-5} << 0.5 << qint64{-2};
    QTest::newRow("-3.5") << qint64{-7} << 0.5 << qint64{-4};
    QTest::newRow("just below a half") << qint64{3} << std::nextafter(0.5, 0.0) << qint64{1};
  }
  void halvesRoundToEven() {
    QFETCH(qint64, w);
    QFETCH(double, scale);
    QFETCH(qint64, expected);
    QCOMPARE(ScaledRound(w, scale), expected);
  }
};

QTEST_APPLESS_MAIN(ScaledRoundTest)
#include "scaled_round_test.moc"
