// The angle sequence of a rotation.

#include <QTest>

#include <vector>

#include "animation.h"

using namespace tolmek;

// Runs AdvanceAnimation tick by tick and compares the angles it returns with written-out
// sequences. Each call takes a counter and a step, and the angle is their 32-bit product, with 360
// in place of a product that is zero or negative. The returned counter goes into the next call, so
// a row needs just its start.
class AnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void sequences_data() {
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("step");
    QTest::addColumn<std::vector<int>>("angles");
    QTest::newRow("elevation starts at counter 30") << 30 << 5 << std::vector<int>{150, 155, 160};
    QTest::newRow("azimuth's first product 0 shows as 360") << 0 << 5 << std::vector<int>{360, 5, 10};
    QTest::newRow("step 360 keeps the picture") << 7 << 360 << std::vector<int>{2520, 2880, 3240};
    // 5965232 x 360 = 2147483520; the next product passes 2^31 and wraps negative.
    QTest::newRow("overflow gives 360") << 5965232 << 360 << std::vector<int>{2147483520, 360, 360};
    // 11930465 x 360 = 2^32 + 104: past a full wrap the angles are positive again.
    QTest::newRow("wraps back to positive") << 11930465 << 360 << std::vector<int>{104, 464};
  }
  void sequences() {
    QFETCH(int, counter);
    QFETCH(int, step);
    QFETCH(std::vector<int>, angles);
    std::vector<int> seen;
    for (std::size_t i = 0; i < angles.size(); ++i) {
      const AnimationStep next = AdvanceAnimation(counter, step);
      // This sum is plain int arithmetic, so rows must keep the counter below 2147483647; the wrap
      // is checked apart, in counterWrapsAtTheTop.
      QCOMPARE(next.counter, counter + 1);
      seen.push_back(next.angle);
      counter = next.counter;
    }
    QCOMPARE(seen, angles);
  }

  void counterWrapsAtTheTop() {
    const AnimationStep next = AdvanceAnimation(2147483647, 1);
    QCOMPARE(next.angle, 2147483647);
    QCOMPARE(next.counter, int(-2147483647 - 1));
  }
};

QTEST_APPLESS_MAIN(AnimationTest)
#include "animation_test.moc"
