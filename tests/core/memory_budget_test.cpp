// How many runs of ring points fit: what a frame holds at its largest, with
// the allocator's whole huge pages, the bound from the bytes the process could
// take, and those bytes with the arrays a state holds counted as freed.

#include <QTest>

#include "frame_allocator.h"
#include "memory_budget.h"
#include "memory_limits.h"
#include "prism_state.h"

using namespace tolmek;

namespace {

// The picture of the drawing area a frame holds: 489 x 481 pixels of 4 bytes.
constexpr quint64 kPicture = 940836;
constexpr quint64 kHugePage = kHugePageBytes;
constexpr quint64 kGuard = kArrayGuardBytes;

}  // namespace

class MemoryBudgetTest : public QObject {
  Q_OBJECT

 private slots:
  // Arrays below 128 KiB come from the heap, byte for byte: a run takes 108
  // bytes (its start, two points and their projections, two normals), and
  // each 64 runs take two 8-byte words of bits (whether their points
  // changed), a 24-byte box of points and a 48-byte box of normals; the two
  // centres take 56. A larger array takes whole huge pages and, while it is
  // mapped, one page more; the peak is when the last of them is made.
  void framePeak_data() {
    QTest::addColumn<qint64>("runs");
    QTest::addColumn<quint64>("expected");
    QTest::newRow("no runs: the two centres") << qint64{0} << kPicture + 56;
    QTest::newRow("1000 runs: 32 words of bits, 16 boxes of each kind") << qint64{1000}
                                                                << kPicture + 108056 + 256 + 384 + 768;
    QTest::newRow("2730 runs: the last all from the heap") << qint64{2730} << kPicture + 294896 + 688 + 1032 + 2064;
    // 48 * 2731 = 131 088 bytes of normals: a huge page, and one more while
    // it is made, with the 10 924 bytes of run starts and the 65 568 of
    // points before it; the projections, bits and boxes after it take less
    // than that extra page.
    QTest::newRow("2731 runs: the normals take a huge page")
        << qint64{2731} << kPicture + 10924 + 65568 + 2 * kHugePage + kGuard;
    // Run starts 4 000 000 bytes (2 pages), points 24 000 024 (12), normals
    // 48 000 000 (23), projections 32 000 032 (16), bits 250 000 (1), boxes
    // of points 375 000 (1), boxes of normals 750 000 (1), and a page more
    // for the last while it is made.
    QTest::newRow("a million runs: whole pages") << qint64{1000000} << kPicture + 57 * kHugePage + 7 * kGuard;
  }
  void framePeak() {
    QFETCH(qint64, runs);
    QFETCH(quint64, expected);
    QCOMPARE(FramePeakBytes(runs), expected);
  }

  void runCountBound_data() {
    QTest::addColumn<quint64>("headroom");
    QTest::addColumn<qint64>("expected");
    // 1000 runs hold 1 050 300 bytes at their peak; an eighth of the headroom
    // stays free, so this leaves room for exactly that.
    const quint64 for1000 = 1200342;
    QTest::newRow("no limit at all") << quint64{kNoLimit} << qint64{2147483647};
    QTest::newRow("nothing left") << quint64{0} << qint64{0};
    QTest::newRow("not even the picture") << quint64{940892} << qint64{0};
    QTest::newRow("room for 1000") << for1000 << qint64{1000};
    QTest::newRow("four bytes less: 999") << for1000 - 4 << qint64{999};
  }
  void runCountBound() {
    QFETCH(quint64, headroom);
    QFETCH(qint64, expected);
    QCOMPARE(MaxRunCount(headroom), expected);
  }

  // Freed huge blocks give their mappings back, and what was written of
  // them; a block from the heap gives nothing back.
  void freedArraysAreReleased() {
    PrismState s;
    s.RunStarts.resize(1000);     // 4000 bytes from the heap
    s.Vertices.reserve(200000);   // 2 400 000 bytes: two huge pages
    s.Vertices.resize(100000);    // 1 200 000 bytes of them written
    s.Normals.reserve(100000);    // 2 400 000 bytes, none written
    const MemoryReleased released = ArraysReleased(s);
    QCOMPARE(released.mapped, quint64{2 * (2 * kHugePage + kGuard)});
    QCOMPARE(released.written, quint64{1200000});
  }
};

QTEST_APPLESS_MAIN(MemoryBudgetTest)
#include "memory_budget_test.moc"
