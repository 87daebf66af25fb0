// Loops shared with helper threads: every slice once, whoever takes it, and
// a shared projection equal to the one made on one thread.

#include <QTest>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "helper_pool.h"
#include "prism_mesh.h"
#include "view_pipeline.h"
#include "work_sharing.h"

using namespace tolmek;

namespace {

// Who takes the slices, played out on the calling thread so that the test
// decides it: the helpers before the caller (they take every slice), or no
// helper at all (it never comes).
class PlayedSharing final : public WorkSharing {
 public:
  enum class Order { HelpersFirst, CallerAlone };
  PlayedSharing(int workers, Order order) : workers_(workers), order_(order) {}
  int Workers() const override { return workers_; }
  void Share(const std::function<void(int)>& work) override {
    if (order_ == Order::HelpersFirst) {
      for (int k = workers_ - 1; k > 0; --k) work(k);
    }
    work(0);
  }

 private:
  int workers_;
  Order order_;
};

struct Prism {
  std::int32_t sides, radius, azimuth, elevation;
  double ratio;
};

PrismState Projected(const Prism& prism, WorkSharing* sharing) {
  PrismState s;
  s.SideCount = prism.sides;
  s.Radius = prism.radius;
  s.PrismHeight = prism.radius / 3 + 150;
  s.AzimuthDeg = prism.azimuth;
  s.ElevationDeg = prism.elevation;
  s.PixelRatio = prism.ratio;
  BuildPrism(s);
  ConvertViewAngles(s);
  ProjectPoints(s, nullptr, sharing);
  return s;
}

template <typename Array>
bool SameElements(const Array& a, const Array& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Whether each run's change bit is set exactly where its fitted point
// differs from the run's before, below and above (run 0 always).
bool BitsFollowPoints(const PrismState& s) {
  const std::size_t runs = s.RunStarts.size(), words = ChangeWords(runs);
  for (std::size_t r = 0; r < runs; ++r) {
    const std::uint64_t bit = std::uint64_t{1} << (r % 64);
    const bool bottom = r == 0 || s.Projected[r] != s.Projected[r - 1];
    const bool top = r == 0 || s.Projected[runs + r] != s.Projected[runs + r - 1];
    if (((s.PixelChanges[r / 64] & bit) != 0) != bottom) return false;
    if (((s.PixelChanges[words + r / 64] & bit) != 0) != top) return false;
  }
  return true;
}

}  // namespace

Q_DECLARE_METATYPE(Prism)

class SharedWorkTest : public QObject {
  Q_OBJECT

 private slots:
  // Each slice runs once, whatever the workers and however many shares
  // follow one another; a worker's number is its own.
  void everySliceOnce_data() {
    QTest::addColumn<int>("helpers");
    QTest::addColumn<int>("count");
    QTest::newRow("one helper, many slices") << 1 << 40 * int{FrameControl::kStride} + 5;
    QTest::newRow("three helpers") << 3 << 40 * int{FrameControl::kStride};
    QTest::newRow("one slice, no share") << 3 << int{FrameControl::kStride};
    QTest::newRow("no helper") << 0 << 3 * int{FrameControl::kStride} + 1;
  }
  void everySliceOnce() {
    QFETCH(int, helpers);
    QFETCH(int, count);
    HelperPool pool(helpers);
    QVERIFY(pool.Workers() >= 1 && pool.Workers() <= helpers + 1);
    const auto size = static_cast<std::size_t>(count);
    for (int share = 0; share < 200; ++share) {
      std::vector<std::atomic<int>> runs(size);
      std::atomic<bool> wrongWorker{false};
      ForEachSharedSlice(&pool, nullptr, size, 0, size, [&](std::size_t begin, std::size_t end, int worker) {
        if (worker < 0 || worker >= pool.Workers()) wrongWorker = true;
        for (std::size_t i = begin; i < end; ++i) runs[i].fetch_add(1);
      });
      QVERIFY(!wrongWorker);
      for (std::size_t i = 0; i < size; ++i) QCOMPARE(runs[i].load(), 1);
    }
  }

  // A control that stops the loop stops it on every thread: the throw
  // reaches the caller once the helper is out, a slice claimed by the look
  // that threw is left, and the pool serves the next share. The control
  // stops at its first look past the start; the helper holds each slice
  // until then, so the caller surely claims a slice to look there.
  void stoppedShareLeavesThePoolServing() {
    HelperPool pool(1);
    const std::size_t count = 64 * FrameControl::kStride;
    FrameControl control;
    std::atomic<bool> asked{false};
    control.Watch([&](double) {
      control.Cancel();
      asked = true;
    });
    std::atomic<std::size_t> done{0};
    QVERIFY_THROWS_EXCEPTION(FrameCancelled,
                             ForEachSharedSlice(&pool, &control, count, 0, count,
                                                [&](std::size_t begin, std::size_t end, int worker) {
                                                  while (worker != 0 && !asked) std::this_thread::yield();
                                                  done += end - begin;
                                                }));
    QVERIFY(done.load() < count);
    std::atomic<std::size_t> again{0};
    ForEachSharedSlice(&pool, nullptr, count, 0, count,
                       [&](std::size_t begin, std::size_t end, int) { again += end - begin; });
    QCOMPARE(again.load(), count);
  }

  // A frame stopped before the loop starts no slice of it, even when the
  // helpers would take them all.
  void stoppedBeforeStartsNoSlice() {
    PlayedSharing helpersFirst(2, PlayedSharing::Order::HelpersFirst);
    FrameControl control;
    control.Cancel();
    std::size_t done = 0;
    const std::size_t count = 4 * FrameControl::kStride;
    QVERIFY_THROWS_EXCEPTION(FrameCancelled, ForEachSharedSlice(&helpersFirst, &control, count, 0, count,
                                                                [&](std::size_t begin, std::size_t end, int) {
                                                                  done += end - begin;
                                                                }));
    QCOMPARE(done, std::size_t{0});
  }

  // The projection shared out gives the points, change bits and scale of
  // the projection on one thread, whoever takes which slice: ring sizes
  // around whole slices, radii where boxes land on one pixel or on many,
  // device ratios, views edge-on and oblique.
  void sharedProjectionIsTheSame_data() {
    QTest::addColumn<Prism>("prism");
    QTest::newRow("distinct points, 3 slices and a bit") << Prism{50'000, 50'000, 30, 30, 1.0};
    QTest::newRow("a whole number of slices") << Prism{32'768, 1'000'000, 0, 0, 1.0};
    QTest::newRow("one run past a slice") << Prism{16'385, 1'000'000, 90, 90, 1.5};
    QTest::newRow("largest radius") << Prism{70'000, 2'147'483'647, 270, 12, 1.0};
    QTest::newRow("runs of equal points") << Prism{400'000, 100'000, 180, -45, 2.0};
    QTest::newRow("few runs, not shared") << Prism{1'000'000, 50, 30, 30, 1.0};
    QTest::newRow("steep view, dense screen") << Prism{60'000, 300'000, -3, 89, 4.0};
  }
  void sharedProjectionIsTheSame() {
    QFETCH(Prism, prism);
    const PrismState alone = Projected(prism, nullptr);
    QVERIFY(BitsFollowPoints(alone));
    HelperPool pool(3);
    PlayedSharing helpersFirst(2, PlayedSharing::Order::HelpersFirst);
    PlayedSharing threeFirst(4, PlayedSharing::Order::HelpersFirst);
    PlayedSharing callerAlone(2, PlayedSharing::Order::CallerAlone);
    for (WorkSharing* sharing : std::initializer_list<WorkSharing*>{&pool, &helpersFirst, &threeFirst, &callerAlone}) {
      const PrismState shared = Projected(prism, sharing);
      QVERIFY(SameElements(shared.Projected, alone.Projected));
      QVERIFY(SameElements(shared.PixelChanges, alone.PixelChanges));
      QCOMPARE(shared.DrawScale, alone.DrawScale);
      QCOMPARE(shared.ViewDir, alone.ViewDir);
    }
  }
};

QTEST_GUILESS_MAIN(SharedWorkTest)
#include "shared_work_test.moc"
