// The frame path between the window and the maker: the latest draw wins,
// a draw never stops a save, what comes back is a value (the picture or the
// text of what failed), progress is told as the frame advances, and the
// memory bound gives the same answer at rest, during a frame and after a
// stopped one. Long frames run on a runner the test drives, on its own
// thread, so every step is seen as it happens.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "address_space_limit.h"
#include "at_progress.h"
#include "driven_time.h"
#include "errors.h"
#include "frame_scheduler.h"
#include "recording_sink.h"

using namespace tolmek;

namespace {

// Distinct ring points: the mesh's memory grows with every side, and 20000
// sides are not quick. Another radius is another mesh of the same size.
FrameRequest Prism(std::int32_t sides, std::int32_t radius = 1000000, std::int32_t elevation = 30) {
  FrameRequest request;
  request.inputs.SideCount = sides;
  request.inputs.Radius = radius;
  request.inputs.PrismHeight = 150;
  request.inputs.ElevationDeg = elevation;
  return request;
}
constexpr std::int32_t kNotQuick = 20000;

// What came back of a frame.
struct Seen {
  FrameOrigin origin;
  std::int32_t elevation;   // what it was asked for at
  std::string failure;      // empty when it did not fail
  bool pictured;            // a picture came with it
  friend bool operator==(const Seen&, const Seen&) = default;
};

// A scheduler on a runner the test drives, and what came back of it.
struct Driven {
  SteppedRunner* runner = nullptr;
  std::vector<Seen> seen;
  FrameScheduler frames{[this](FrameResult& r) {
                          seen.push_back({r.origin, r.request.inputs.ElevationDeg, r.failure.value_or(""),
                                          r.picture != nullptr});
                        },
                        MakeSteppedRunner(runner)};
};

// A save that records what is painted into sink.
SinkPainter Recording(RecordingSink& sink) {
  return [&sink](const std::function<void(PaintSink&)>& draw) { draw(sink); };
}

// What a maker that never drew before paints for the request.
std::vector<PaintedPolygon> Fresh(const FrameRequest& request) {
  RecordingSink sink;
  FrameMaker().Make(request, sink);
  return sink.polygons;
}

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
  // Two frames asked for, the first still on the runner when the second
  // comes: a draw stops a draw in progress; a save is never stopped, and
  // what is asked for meanwhile waits for it.
  void secondRequestDuringAFrame_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<std::vector<Seen>>("seen");
    const Seen draw2{FrameOrigin::Tick, 2, "", true};
    const Seen save1{FrameOrigin::Save, 1, "", false}, save2{FrameOrigin::Save, 2, "", false};
    QTest::newRow("draw, draw: the first stopped") << "draw" << "draw" << std::vector<Seen>{draw2};
    QTest::newRow("draw, save") << "draw" << "save"
                                << std::vector<Seen>{{FrameOrigin::Press, 1, "", true}, save2};
    QTest::newRow("save, draw") << "save" << "draw" << std::vector<Seen>{save1, draw2};
    QTest::newRow("save, save") << "save" << "save" << std::vector<Seen>{save1, save2};
  }
  void secondRequestDuringAFrame() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(std::vector<Seen>, seen);
    Driven d;
    RecordingSink saved[2];
    const auto ask = [&](const QString& what, int n, FrameOrigin drawOrigin) {
      const FrameRequest request = Prism(kNotQuick, 1000000 + n, n);
      if (what == "save") {
        d.frames.Save(request, "file", Recording(saved[n - 1]));
      } else {
        d.frames.Draw(request, drawOrigin);
      }
    };
    ask(first, 1, FrameOrigin::Press);
    QVERIFY(d.runner->Holding());
    ask(second, 2, FrameOrigin::Tick);
    QVERIFY(d.frames.Busy());
    for (int frame = 0; frame < 2 && d.runner->Holding(); ++frame) d.runner->Run();
    QVERIFY(!d.frames.Busy());
    QCOMPARE(d.seen, seen);
    for (int n = 1; n <= 2; ++n) {
      const bool isSave = (n == 1 ? first : second) == "save";
      if (isSave) QVERIFY(saved[n - 1].polygons == Fresh(Prism(kNotQuick, 1000000 + n, n)));
    }
  }

  // Of many draws asked for during a frame, only the last is made.
  void latestDrawWins() {
    Driven d;
    QSignalSpy busy(&d.frames, &FrameScheduler::busyChanged);
    d.frames.Draw(Prism(kNotQuick, 1000000, 1), FrameOrigin::Press);
    d.frames.Draw(Prism(kNotQuick, 1000000, 2), FrameOrigin::Tick);
    d.frames.Draw(Prism(kNotQuick, 1000000, 3), FrameOrigin::Press);
    d.runner->Run();  // the first, stopped at its first look
    QVERIFY(d.seen.empty());
    d.runner->Run();
    QCOMPARE(d.seen, (std::vector<Seen>{{FrameOrigin::Press, 3, "", true}}));
    QCOMPARE(busy.size(), 3);  // started, the next started, none left
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), true);
    QCOMPARE(busy.at(2).at(0).toBool(), false);
  }

  // What failed comes back as the text the user is shown, whichever way it
  // was thrown and wherever the frame was made.
  void failureIsAValue_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("onRunner");
    QTest::addColumn<QString>("text");
    QTest::newRow("a mesh that cannot fit") << "2^31 sides" << false << "Out of memory";
    QTest::newRow("a save's write, at once") << "runtime_error" << false << "No space left on device";
    QTest::newRow("a save's write, on the runner") << "runtime_error" << true << "No space left on device";
    QTest::newRow("an allocation") << "bad_alloc" << true << "Out of memory";
    QTest::newRow("not an std::exception") << "int" << true << "unknown error";
  }
  void failureIsAValue() {
    QFETCH(QString, what);
    QFETCH(bool, onRunner);
    QFETCH(QString, text);
    Driven d;
    FrameRequest request = Prism(onRunner ? kNotQuick : 6, 1000000, 7);
    if (what == "2^31 sides") {
      request.inputs.SideCount = request.inputs.Radius = 2147483647;
      d.frames.Draw(request, FrameOrigin::Tick);
    } else {
      d.frames.Save(request, "file", [what](const std::function<void(PaintSink&)>& draw) {
        RecordingSink sink;
        draw(sink);
        if (what == "runtime_error") throw std::runtime_error("No space left on device");
        if (what == "bad_alloc") throw std::bad_alloc();
        throw 7;
      });
    }
    QCOMPARE(d.runner->Holding(), onRunner);
    if (onRunner) d.runner->Run();
    QCOMPARE(d.seen.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(d.seen[0].failure), text);
    QVERIFY(!d.seen[0].pictured);
    // The scheduler goes on: the next frame draws.
    d.frames.Draw(Prism(6), FrameOrigin::Press);
    QCOMPARE(d.seen.size(), std::size_t(2));
    QVERIFY(d.seen[1].pictured);
  }

  // A draw dropped, or everything stopped as the program ends: what was
  // dropped never comes back, a save goes on unless the program ends.
  void droppedFramesComeToNothing_data() {
    QTest::addColumn<bool>("saveRunning");
    QTest::addColumn<bool>("stopAll");
    QTest::addColumn<std::vector<Seen>>("seen");
    const Seen save{FrameOrigin::Save, 1, "", false};
    QTest::newRow("a draw dropped") << false << false << std::vector<Seen>{};
    QTest::newRow("a draw waiting for a save, dropped") << true << false << std::vector<Seen>{save};
    QTest::newRow("the program ends during a save") << true << true << std::vector<Seen>{};
  }
  void droppedFramesComeToNothing() {
    QFETCH(bool, saveRunning);
    QFETCH(bool, stopAll);
    QFETCH(std::vector<Seen>, seen);
    Driven d;
    RecordingSink saved;
    if (saveRunning) d.frames.Save(Prism(kNotQuick, 1000000, 1), "file", Recording(saved));
    d.frames.Draw(Prism(kNotQuick, 1000001, 2), FrameOrigin::Tick);
    if (stopAll) {
      d.frames.StopAll();
    } else {
      d.frames.DropDraw();
    }
    while (d.runner->Holding()) d.runner->Run();
    QVERIFY(!d.frames.Busy());
    QCOMPARE(d.seen, seen);
    // What comes next draws as a fresh maker does, whatever was stopped half made.
    RecordingSink next;
    d.frames.Save(Prism(9, 150, 40), "file", Recording(next));
    QVERIFY(next.polygons == Fresh(Prism(9, 150, 40)));
  }

  // The progress of a frame on the runner is told as it advances, by whole
  // hundredths, only forward, up to the whole frame.
  void progressIsToldAsTheFrameAdvances() {
    Driven d;
    QSignalSpy progress(&d.frames, &FrameScheduler::progressed);
    d.frames.Draw(Prism(300000), FrameOrigin::Press);
    QVERIFY(progress.isEmpty());
    d.runner->Run();
    QCOMPARE(d.seen.size(), std::size_t(1));
    std::vector<double> told;
    for (const QList<QVariant>& signal : progress) told.push_back(signal.at(0).toDouble());
    QVERIFY(told.size() > 10);
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    QVERIFY(std::adjacent_find(told.begin(), told.end(), [](double a, double b) {
              return static_cast<int>(a * 100) == static_cast<int>(b * 100);
            }) == told.end());
    QCOMPARE(told.back(), 1.0);
  }

  // A draw dropped part way stops right there: nothing is told after it,
  // nothing comes back, and the runner is left idle.
  void dropStopsTheFrameWhereItIs() {
    Driven d;
    QSignalSpy busy(&d.frames, &FrameScheduler::busyChanged);
    d.frames.Draw(Prism(300000), FrameOrigin::Tick);
    AtProgress half(d.frames, 0.5, [&] { d.frames.DropDraw(); });
    d.runner->Run();
    QVERIFY(half.Acted());
    QCOMPARE(half.Last(), half.ActedAt());
    QVERIFY(half.ActedAt() < 1);
    QVERIFY(d.seen.empty());
    QVERIFY(!d.frames.Busy());
    QCOMPARE(busy.last().at(0).toBool(), false);
  }

  // What a save draws is what a maker that never drew before draws,
  // whatever the scheduler's own model holds or is doing.
  void saveIsTheFrameAsMade_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("at rest, its mesh kept") << "rest";
    QTest::newRow("at rest, another mesh made since") << "another";
    QTest::newRow("while a frame is made on the runner") << "busy";
    QTest::newRow("after a frame stopped half made") << "stopped";
  }
  void saveIsTheFrameAsMade() {
    QFETCH(QString, state);
    Driven d;
    FrameRequest shown = Prism(9, 150, 40);
    shown.style = {MakeColour(255, 128, 0), 4};
    d.frames.Draw(shown, FrameOrigin::Press);
    QCOMPARE(d.seen.size(), std::size_t(1));

    const FrameRequest large = Prism(300000);
    if (state == "another") {
      d.frames.Draw(large, FrameOrigin::Press);
      d.runner->Run();
    } else if (state == "busy" || state == "stopped") {
      d.frames.Draw(large, FrameOrigin::Tick);
      if (state == "stopped") {
        AtProgress half(d.frames, 0.5, [&] { d.frames.DropDraw(); });
        d.runner->Run();
      }
    }
    RecordingSink again;
    d.frames.Save(shown, "file", Recording(again));
    QCOMPARE(d.frames.Busy(), state == "busy");
    while (d.runner->Holding()) d.runner->Run();
    // The frame on the runner unharmed, drawn before the save.
    QCOMPARE(d.seen.size(), std::size_t(state == "another" || state == "busy" ? 3 : 2));
    QCOMPARE(d.seen.back().origin, FrameOrigin::Save);

    const std::vector<PaintedPolygon> fresh = Fresh(shown);
    QVERIFY(fresh.size() > 5);
    QCOMPARE(again.polygons.size(), fresh.size());
    QVERIFY(again.polygons == fresh);
    QCOMPARE(again.clears.size(), std::size_t(1));
  }

  // Under a real address-space limit, a prism as large as the largest
  // accepted from rest is accepted again when pressed during a frame of
  // that size, and after one was stopped half made.
  void boundIsTheSameDuringAndAfterAFrame() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory does not fit in an address-space limit");
#endif
    // A few hundred megabytes more than the process has now.
    const std::uint64_t mapped = MappedNow();
    QVERIFY(mapped > 0);
    const AddressSpaceLimit limit;
    QVERIFY(limit.Set(mapped + (rlim_t{400} << 20)));

    Driven d;
    const auto settle = [&] {
      while (d.runner->Holding()) d.runner->Run();
    };
    // At rest as a window is: one frame made on the runner before.
    d.frames.Draw(Prism(100000), FrameOrigin::Press);
    settle();

    const std::int32_t sides = LargestAcceptedFromRest();
    QVERIFY(sides > 100000);
    d.frames.Draw(Prism(sides), FrameOrigin::Press);
    settle();
    QCOMPARE(d.seen.size(), std::size_t(2));

    // Another mesh as large pressed half way through a rotation's frame.
    d.frames.Draw(Prism(sides, 1000000, 40), FrameOrigin::Tick);
    {
      AtProgress half(d.frames, 0.5, [&] { d.frames.Draw(Prism(sides, 1000001), FrameOrigin::Press); });
      settle();
      QVERIFY(half.Acted());
    }
    // Stopped half made, then another pressed.
    d.frames.Draw(Prism(sides, 1000002), FrameOrigin::Tick);
    {
      AtProgress half(d.frames, 0.5, [&] { d.frames.DropDraw(); });
      settle();
      QVERIFY(half.Acted());
    }
    d.frames.Draw(Prism(sides, 1000003), FrameOrigin::Press);
    settle();
    for (const Seen& seen : d.seen) QCOMPARE(QString::fromStdString(seen.failure), QString());
    QCOMPARE(d.seen.size(), std::size_t(4));
    QCOMPARE(d.seen[2].elevation, 30);  // the press, not the rotation's frame it stopped
  }
};

QTEST_GUILESS_MAIN(FrameSchedulerTest)
#include "frame_scheduler_test.moc"
