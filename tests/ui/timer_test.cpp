// Our timer's own rules, apart from any window: on the platform's timer, and
// on ticks the test holds, where what restarts it can be seen.

#include <QTest>

#include <memory>
#include <stdexcept>

#include "driven_time.h"
#include "timer.h"

using tolmek::toolkit::Timer;

namespace {

// Ticks the platform cannot arm: it has no timer left.
class NoTimerLeft : public ManualTicks {
 public:
  bool Start(int) override { return false; }
};

}  // namespace

class TimerTest : public QObject {
  Q_OBJECT

 private slots:
  void createdDisabledWithOneSecond() {
    Timer timer(nullptr);
    QCOMPARE(timer.Interval(), 1000);
    QVERIFY(!timer.Enabled());
    QVERIFY(!timer.Ticking());
  }

  void enableDisable() {
    Timer timer(nullptr);
    timer.SetEnabled(true);
    QVERIFY(timer.Ticking());
    timer.SetInterval(30);
    QVERIFY(timer.Ticking());
    QCOMPARE(timer.Interval(), 30);
    timer.SetEnabled(false);
    QVERIFY(!timer.Ticking());
    timer.SetInterval(40);
    QVERIFY(!timer.Ticking());  // a new interval does not start a disabled timer
  }

  // The platform's timer really ticks (the timeout only ends a hung test).
  void ticksArrive() {
    Timer timer(nullptr);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 60000);
  }

  // Only an interval that changes restarts a running timer (it would lose
  // the time it has run); a stopped one is not started by any.
  void whatRestartsIt_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("runsAt");  // 0: not running
    QTest::newRow("the same interval") << true << 60 << 1 << 60;
    QTest::newRow("another interval") << true << 70 << 2 << 70;
    QTest::newRow("another, while disabled") << false << 70 << 0 << 0;
  }
  void whatRestartsIt() {
    QFETCH(bool, enabled);
    QFETCH(int, interval);
    QFETCH(int, starts);
    QFETCH(int, runsAt);
    auto owned = std::make_unique<ManualTicks>();
    ManualTicks& ticks = *owned;
    Timer timer(nullptr, std::move(owned));
    timer.SetInterval(60);
    timer.SetEnabled(enabled);
    timer.SetInterval(interval);
    QCOMPARE(ticks.Starts(), starts);
    QCOMPARE(ticks.Active(), runsAt != 0);
    if (runsAt != 0) QCOMPARE(ticks.Interval(), runsAt);
    int ticked = 0;
    QObject::connect(&timer, &Timer::tick, [&] { ++ticked; });
    ticks.Fire();
    QCOMPARE(ticked, runsAt != 0 ? 1 : 0);
  }

  // A timer the platform cannot arm says so, and does not tick.
  void noTimerLeft() {
    Timer timer(nullptr, std::make_unique<NoTimerLeft>());
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, timer.SetEnabled(true));
    try {
      timer.SetInterval(25);
      QFAIL("a timer that cannot be armed must say so");
    } catch (const std::runtime_error& error) {
      QCOMPARE(QString(error.what()), QStringLiteral("Not enough timers available"));
    }
    QVERIFY(timer.Enabled());
    QVERIFY(!timer.Ticking());
  }
};

QTEST_MAIN(TimerTest)
#include "timer_test.moc"
