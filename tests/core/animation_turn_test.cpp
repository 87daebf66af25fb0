// How many ticks a whole turn of the rotation takes from the view shown.

#include <QTest>

#include "animation_turn.h"

using namespace tolmek;

Q_DECLARE_METATYPE(tolmek::Rotation)

class AnimationTurnTest : public QObject {
  Q_OBJECT

 private slots:
  void turnLength_data() {
    QTest::addColumn<Rotation>("rotation");
    QTest::addColumn<int>("counter");  // of the rotation turned, for its next tick
    QTest::addColumn<int>("angle");    // shown
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("turn");
    const auto H = Rotation::Horizontal, V = Rotation::Vertical;
    QTest::newRow("step 1") << H << 31 << 30 << 1 << 360;
    QTest::newRow("step 45") << V << 1 << 360 << 45 << 8;
    QTest::newRow("step 7, prime to 360") << V << 5 << 28 << 7 << 360;
    QTest::newRow("step 24") << H << 40 << 936 << 24 << 15;
    QTest::newRow("step 360 does not move") << H << 30 << 30 << 360 << 1;
    QTest::newRow("the start elevation, off the sequence") << H << 30 << 30 << 45 << 8;
    // 1e9 + 720 stays below 2^31: far from the wrap the rule is 360 / gcd.
    QTest::newRow("large counter, step 1") << H << 1000000000 << 999999999 << 1 << 360;
    QTest::newRow("large counter, step 45") << V << 40000000 << 1799999955 << 45 << 8;
    // Past 2^31 every product is negative and the angle stays 360.
    QTest::newRow("product past 2^31") << V << -2000000000 << 360 << 7 << 1;
    // 47721859 x 45 passes 2^31 at tick 10: no turn repeats, 360 / gcd stays.
    QTest::newRow("the wrap within two turns") << H << 47721850 << 2147483205 << 45 << 8;
    // A full wrap past 2^32 shifts the angles by 256, then they repeat again.
    QTest::newRow("past a full wrap") << H << 11930465 << 104 << 360 << 1;
    QTest::newRow("past a full wrap, step 45") << V << 95443718 << 22 << 45 << 8;
  }
  void turnLength() {
    QFETCH(Rotation, rotation);
    QFETCH(int, counter);
    QFETCH(int, angle);
    QFETCH(int, step);
    QFETCH(int, turn);
    ViewAngles shown;
    (rotation == Rotation::Horizontal ? shown.ElevationTick : shown.AzimuthTick) = counter;
    (rotation == Rotation::Horizontal ? shown.ElevationDeg : shown.AzimuthDeg) = angle;
    QCOMPARE(TurnLength(shown, rotation, step), turn);
  }

  // The frames are the ticks themselves, the other rotation left as it is.
  void framesAreTheTicks() {
    PrismInputs shown;
    shown.AngleStep = 45;
    shown.AzimuthDeg = 17;
    const std::vector<PrismInputs> frames = TurnFrames(shown, Rotation::Horizontal);
    QCOMPARE(frames.size(), std::size_t(8));
    QCOMPARE(frames.front(), shown);
    for (std::size_t k = 1; k < frames.size(); ++k) {
      QCOMPARE(frames[k].ElevationTick, 30 + static_cast<int>(k));
      QCOMPARE(frames[k].ElevationDeg, (29 + static_cast<int>(k)) * 45);
      QCOMPARE(frames[k].AzimuthDeg, 17);
    }
  }
};

QTEST_APPLESS_MAIN(AnimationTurnTest)
#include "animation_turn_test.moc"
