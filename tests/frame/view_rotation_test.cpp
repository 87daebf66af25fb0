// The rotations' ticks and the frames they ask for: ticks held while a frame
// is made, and a tick whose frame a stop drops comes to nothing.

#include <QTest>

#include <vector>

#include "view_rotation.h"

using namespace tolmek;

namespace {

// The elevation's angle and counter.
struct Elevation {
  std::int32_t deg, tick;
  friend bool operator==(const Elevation&, const Elevation&) = default;
};

Elevation Of(const ViewAngles& a) { return {a.ElevationDeg, a.ElevationTick}; }

}  // namespace

Q_DECLARE_METATYPE(Elevation)

class ViewRotationTest : public QObject {
  Q_OBJECT

 private slots:
  void sequencesWithStepFive() {
    ViewRotation rotation;
    std::vector<int> elevation, azimuth;
    for (int i = 0; i < 3; ++i) elevation.push_back(rotation.Advance(Rotation::Horizontal, 5).ElevationDeg);
    for (int i = 0; i < 3; ++i) azimuth.push_back(rotation.Advance(Rotation::Vertical, 5).AzimuthDeg);
    QCOMPARE(elevation, (std::vector<int>{150, 155, 160}));
    QCOMPARE(azimuth, (std::vector<int>{360, 5, 10}));
  }

  // What a stop does to the angles after a sequence of ticks (each one's
  // frame asked for at once), frames ending and presses. The elevation
  // starts at 30 with its counter at 30; with a step of 1 each tick sets the
  // angle to the counter and advances it.
  void stopKeepsTheAnglesOfThePicture_data() {
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("dropsTheFrame");
    QTest::addColumn<Elevation>("after");
    QTest::newRow("nothing") << QStringList{} << false << Elevation{30, 30};
    QTest::newRow("a tick's frame in progress") << QStringList{"tick"} << true << Elevation{30, 30};
    QTest::newRow("a tick's frame ended (drawn or failed)") << QStringList{"tick", "end"} << false << Elevation{30, 31};
    QTest::newRow("a press after the tick") << QStringList{"tick", "press"} << false << Elevation{30, 31};
    QTest::newRow("the second tick's frame in progress")
        << QStringList{"tick", "end", "tick"} << true << Elevation{30, 31};
    QTest::newRow("the second tick's frame ended")
        << QStringList{"tick", "end", "tick", "end"} << false << Elevation{31, 32};
  }
  void stopKeepsTheAnglesOfThePicture() {
    QFETCH(QStringList, events);
    QFETCH(bool, dropsTheFrame);
    QFETCH(Elevation, after);
    ViewRotation rotation;
    rotation.Start(Rotation::Horizontal);
    for (const QString& event : events) {
      if (event == "tick") {
        QVERIFY(rotation.Take(Rotation::Horizontal, false));
        rotation.Advance(Rotation::Horizontal, 1);
      } else if (event == "end") {
        rotation.FrameEnded();
      } else {
        rotation.Pressed();
      }
    }
    QCOMPARE(rotation.Stop(), dropsTheFrame);
    QCOMPARE(Of(rotation.Angles()), after);
    QCOMPARE(rotation.Stop(), false);  // nothing left to drop
  }

  // Ticks that come while a frame is made are held once per running
  // rotation, in the order they came, and change nothing until handled.
  void ticksDuringAFrameAreHeldOnce() {
    ViewRotation rotation;
    rotation.Start(Rotation::Horizontal);
    rotation.Start(Rotation::Vertical);
    const ViewAngles before = rotation.Angles();
    QVERIFY(!rotation.Take(Rotation::Vertical, true));
    for (int i = 0; i < 5; ++i) QVERIFY(!rotation.Take(Rotation::Horizontal, true));
    QVERIFY(!rotation.Take(Rotation::Vertical, true));
    QCOMPARE(rotation.Angles(), before);
    QCOMPARE(rotation.TakeHeld(), (std::vector<Rotation>{Rotation::Vertical, Rotation::Horizontal}));
    QVERIFY(rotation.TakeHeld().empty());
  }

  // A stop drops what is held, and a tick of a stopped rotation that comes
  // while a frame is made is not held; one that comes while none is is
  // handled, as its timer's handler would be.
  void stoppedRotationHoldsNothing() {
    ViewRotation rotation;
    rotation.Start(Rotation::Horizontal);
    QVERIFY(!rotation.Take(Rotation::Horizontal, true));
    rotation.Stop();
    QVERIFY(rotation.TakeHeld().empty());
    QVERIFY(!rotation.Take(Rotation::Horizontal, true));
    QVERIFY(rotation.TakeHeld().empty());
    QVERIFY(rotation.Take(Rotation::Horizontal, false));
  }
};

QTEST_APPLESS_MAIN(ViewRotationTest)
#include "view_rotation_test.moc"
