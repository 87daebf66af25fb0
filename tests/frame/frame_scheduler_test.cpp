// The memory bound gives the same answer at rest, during a frame and after a
// stopped one: under a real address-space limit, a prism as large as the
// largest accepted from rest is accepted again while a frame of that size is
// being made, and after one was stopped half made. A frame drawn again (for
// an SVG of the shown picture) is the same in each of those states.

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <sys/resource.h>

#include <cstdint>
#include <optional>
#include <string>

#include "errors.h"
#include "frame_scheduler.h"
#include "recording_sink.h"

using namespace tolmek;

namespace {

// Distinct ring points: the mesh's memory grows with every side. Another
// radius is another mesh of the same size.
FrameRequest Prism(std::int32_t sides, std::int32_t radius = 1000000, std::int32_t elevation = 30) {
  FrameRequest request;
  request.inputs.SideCount = sides;
  request.inputs.Radius = radius;
  request.inputs.PrismHeight = 150;
  request.inputs.ElevationDeg = elevation;
  return request;
}

// What came back last.
struct Outcome {
  int drawn = 0;
  std::optional<std::string> failure;
};

// The largest side count a maker that never drew accepts now.
std::int32_t LargestAcceptedFromRest() {
  const FrameMaker rest;
  std::int32_t low = 4, high = 2147483647;
  while (low < high) {
    const std::int32_t middle = low + (high - low + 1) / 2;
    try {
      rest.Check(Prism(middle));
      low = middle;
    } catch (const OutOfMemoryError&) {
      high = middle - 1;
    }
  }
  return low;
}

}  // namespace

class FrameSchedulerTest : public QObject {
  Q_OBJECT

 private slots:
  void boundIsTheSameDuringAndAfterAFrame() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory does not fit in an address-space limit");
#endif
    // A few hundred megabytes more than the process has now.
    rlimit limit{};
    QVERIFY(getrlimit(RLIMIT_AS, &limit) == 0);
    QFile status(QStringLiteral("/proc/self/status"));
    QVERIFY(status.open(QIODevice::ReadOnly));
    std::uint64_t vmSizeKib = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("VmSize:")) vmSizeKib = line.mid(7).trimmed().split(' ').value(0).toULongLong();
    QVERIFY(vmSizeKib > 0);
    const rlim_t bytes = vmSizeKib * 1024 + (rlim_t{400} << 20);
    const rlimit lowered{bytes, limit.rlim_max};
    QVERIFY(setrlimit(RLIMIT_AS, &lowered) == 0);

    Outcome outcome;
    FrameScheduler frames([&](FrameResult& result) {
      if (result.error) {
        try {
          std::rethrow_exception(result.error);
        } catch (const std::exception& e) {
          outcome.failure = ErrorText(e);
        }
      } else {
        ++outcome.drawn;
      }
    });
    const auto settle = [&] { QTRY_VERIFY_WITH_TIMEOUT(!frames.Busy(), 120000); };
    // At rest as a window is: one frame made, on the worker, before.
    frames.Draw(Prism(100000), FrameOrigin::Press);
    settle();

    const std::int32_t sides = LargestAcceptedFromRest();
    QVERIFY(sides > 100000);
    frames.Draw(Prism(sides), FrameOrigin::Press);
    settle();
    QCOMPARE(outcome.failure, std::nullopt);
    QCOMPARE(outcome.drawn, 2);

    frames.Draw(Prism(sides, 1000000, 40), FrameOrigin::Tick);  // a rotation's frame on its way
    QVERIFY(frames.Busy());
    frames.Draw(Prism(sides, 1000001), FrameOrigin::Press);  // another mesh as large, pressed meanwhile
    settle();
    QCOMPARE(outcome.failure, std::nullopt);
    QCOMPARE(outcome.drawn, 3);

    frames.Draw(Prism(sides, 1000002), FrameOrigin::Tick);  // stopped half made
    QVERIFY(frames.Busy());
    QVERIFY(frames.StopTicks());
    settle();
    frames.Draw(Prism(sides, 1000003), FrameOrigin::Press);
    settle();
    QCOMPARE(outcome.failure, std::nullopt);
    QCOMPARE(outcome.drawn, 4);

    const rlimit restored{limit.rlim_cur, limit.rlim_max};
    QVERIFY(setrlimit(RLIMIT_AS, &restored) == 0);
  }

  // What a redraw hands the sink is what a maker that never drew before
  // hands it, whatever the scheduler's own model holds or is doing.
  void redrawIsTheFrameAsMade_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("at rest, its mesh kept") << "rest";
    QTest::newRow("at rest, another mesh made since") << "another";
    QTest::newRow("while a frame is made on the worker") << "busy";
    QTest::newRow("after a frame stopped half made") << "stopped";
  }
  void redrawIsTheFrameAsMade() {
    QFETCH(QString, state);
    int drawn = 0;
    FrameScheduler frames([&](FrameResult& result) { drawn += !result.error; });
    const auto settle = [&] { QTRY_VERIFY_WITH_TIMEOUT(!frames.Busy(), 120000); };
    FrameRequest shown = Prism(9, 150, 40);
    shown.style = {MakeColour(255, 128, 0), 4};
    frames.Draw(shown, FrameOrigin::Press);
    QCOMPARE(drawn, 1);

    const FrameRequest large = Prism(300000);
    if (state == "another") {
      frames.Draw(large, FrameOrigin::Press);
      settle();
    } else if (state == "busy" || state == "stopped") {
      frames.Draw(large, FrameOrigin::Tick);
      QVERIFY(frames.Busy());
      if (state == "stopped") {
        QVERIFY(frames.StopTicks());
        settle();
      }
    }
    RecordingSink again;
    frames.Redraw(shown, again);
    QCOMPARE(frames.Busy(), state == "busy");
    settle();
    QCOMPARE(drawn, state == "another" || state == "busy" ? 2 : 1);  // the worker's frame unharmed

    RecordingSink fresh;
    FrameMaker().Make(shown, fresh);
    QCOMPARE(again.polygons.size(), fresh.polygons.size());
    QVERIFY(again.polygons == fresh.polygons);
    QCOMPARE(again.clears.size(), std::size_t(1));
    QVERIFY(fresh.polygons.size() > 5);
  }
};

QTEST_GUILESS_MAIN(FrameSchedulerTest)
#include "frame_scheduler_test.moc"
