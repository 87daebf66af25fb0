// How many runs of ring points fit: the bound from the bytes the process may
// still take and the runs its arrays already hold.

#include <QTest>

#include "memory_budget.h"
#include "memory_limits.h"

using namespace tolmek;

class MemoryBudgetTest : public QObject {
  Q_OBJECT

 private slots:
  void runCountBound_data() {
    QTest::addColumn<quint64>("headroom");
    QTest::addColumn<qint64>("held");
    QTest::addColumn<qint64>("expected");
    // A frame holds the 489 x 481 picture (940 836 bytes), two centres of 28
    // bytes (a point and its projection) and 132 bytes a run (two points and
    // their projections, its start and three normals): 1 072 892 bytes for
    // 1000 runs. A quarter of the headroom stays free, so this leaves room
    // for exactly that.
    const quint64 for1000 = 1430524;
    QTest::newRow("no limit at all") << quint64{kNoLimit} << qint64{0} << qint64{2147483647};
    QTest::newRow("no limit, arrays held") << quint64{kNoLimit} << qint64{2147483647} << qint64{2147483647};
    QTest::newRow("nothing left") << quint64{0} << qint64{0} << qint64{0};
    QTest::newRow("not even the picture") << quint64{940892} << qint64{0} << qint64{0};
    QTest::newRow("room for 1000") << for1000 << qint64{0} << qint64{1000};
    QTest::newRow("four bytes less: 999") << for1000 - 4 << qint64{0} << qint64{999};
    QTest::newRow("smaller arrays held grow") << for1000 << qint64{500} << qint64{1000};
    QTest::newRow("larger arrays held are reused") << for1000 << qint64{1500} << qint64{1500};
  }
  void runCountBound() {
    QFETCH(quint64, headroom);
    QFETCH(qint64, held);
    QFETCH(qint64, expected);
    QCOMPARE(MaxRunCount(headroom, held), expected);
  }

  void heldRunsFollowTheSmallestArray() {
    PrismState s;
    s.Vertices.reserve(2002);
    s.Projected.reserve(2002);
    s.RunStarts.reserve(1000);
    s.Normals.reserve(1500);
    QCOMPARE(HeldRuns(s), std::int64_t{500});
    QCOMPARE(HeldRuns(PrismState{}), std::int64_t{0});
  }
};

QTEST_APPLESS_MAIN(MemoryBudgetTest)
#include "memory_budget_test.moc"
