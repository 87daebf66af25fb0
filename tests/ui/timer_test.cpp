// Our timer's own rules, apart from any window.

#include <QTest>

#include "timer.h"

using tolmek::toolkit::Timer;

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

  void ticksArrive() {
    Timer timer(nullptr);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 10000);
  }

  // Setting the interval it already has, more often than it ticks, must not
  // restart it: a restarting timer would never tick here.
  void sameIntervalDoesNotRestart() {
    Timer timer(nullptr);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
    timer.SetInterval(60);
    timer.SetEnabled(true);
    QTimer poke;
    QObject::connect(&poke, &QTimer::timeout, [&] { timer.SetInterval(60); });
    poke.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 10000);
  }
};

QTEST_MAIN(TimerTest)
#include "timer_test.moc"
