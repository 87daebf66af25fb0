// The memory bound gives a prism the answer it gets from rest, whatever the
// maker made before: under a real address-space limit, the largest prism a
// maker that never drew accepts is accepted and drawn after a smaller prism,
// after a larger one and after one stopped half made, and one side more is
// refused in each of those states as it is from rest.

#include <QTest>


#include <cstdint>
#include <span>
#include <string>

#include "address_space_limit.h"
#include "drawing_area.h"
#include "errors.h"
#include "frame_maker.h"
#include "memory_budget.h"

using namespace tolmek;

namespace {

// Every ring point distinct on this radius: each side is a run of its own.
// Another radius near it is another mesh of the same size.
FrameRequest Prism(std::int32_t sides, std::int32_t radius = 1000000) {
  FrameRequest request;
  request.inputs.SideCount = sides;
  request.inputs.Radius = radius;
  request.inputs.PrismHeight = 150;
  return request;
}

// Counts the polygons painted and keeps nothing: the heap, part of the
// address space the bound reads, stays as it is.
class CountingSink final : public PaintSink {
 public:
  int Width() const override { return kAreaWidth; }
  int Height() const override { return kAreaHeight; }
  void FillRect(std::int64_t, std::int64_t, std::int64_t, std::int64_t, Colour) override {}
  void Polygon(std::span<const CanvasPoint>, Colour, Colour, int) override { ++polygons; }

  long polygons = 0;
};

}  // namespace

class MemoryBoundTest : public QObject {
  Q_OBJECT

 private slots:
  void largestFromRestFitsWhateverCameBefore_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("from rest") << "nothing";
    QTest::newRow("after a smaller prism") << "smaller";
    QTest::newRow("after a larger prism") << "larger";
    QTest::newRow("after a frame stopped half made") << "stopped";
  }
  void largestFromRestFitsWhateverCameBefore() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory does not fit in an address-space limit");
#endif
    QFETCH(QString, before);
    // What the process maps before the limit is read stays mapped to the
    // end: the limits' files read once.
    FrameMaker().Check(Prism(1000000));
    // Stopped half way through, its arrays made and partly filled.
    FrameControl stop;
    stop.Watch([&stop](double progress) {
      if (progress >= 0.5) stop.Cancel();
    });

    // A few hundred megabytes more than the process maps now.
    const std::uint64_t mapped = MappedNow();
    QVERIFY(mapped > 0);
    const AddressSpaceLimit limit;
    const rlim_t bytes = mapped + (rlim_t{300} << 20);
    QVERIFY(limit.Set(bytes));
    // The most runs a state that holds no arrays may build, here as many
    // sides; the first row shows that a maker that never drew draws that
    // many and refuses one more.
    const auto largest = static_cast<std::int32_t>(RunLimitNow(PrismState{}));
    QVERIFY(largest > 100000);

    FrameMaker maker;
    CountingSink sink;
    if (before == "smaller") {
      maker.Make(Prism(largest / 2, 1000001), sink);
    } else if (before == "larger") {
      // Made while more was allowed: a quarter more than the limit lets
      // through, its arrays large enough to be kept for the largest.
      QVERIFY(limit.Lift());
      maker.Make(Prism(largest + largest / 4, 1000001), sink);
      QVERIFY(limit.Set(bytes));
    } else if (before == "stopped") {
      QVERIFY_THROWS_EXCEPTION(FrameCancelled, maker.Make(Prism(largest, 1000001), sink, &stop));
    }

    QVERIFY_THROWS_EXCEPTION(OutOfMemoryError, maker.Make(Prism(largest + 1), sink));
    sink.polygons = 0;
    QVERIFY_THROWS_NO_EXCEPTION(maker.Make(Prism(largest), sink));
    QVERIFY(sink.polygons > 0);
  }
};

QTEST_APPLESS_MAIN(MemoryBoundTest)
#include "memory_bound_test.moc"
