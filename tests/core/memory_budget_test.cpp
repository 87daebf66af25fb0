// How many sides fit: the bound from the bytes the process may still take
// and the sides its arrays already hold.

#include <QTest>

#include "memory_budget.h"
#include "memory_limits.h"

using namespace tolmek;

class MemoryBudgetTest : public QObject {
  Q_OBJECT

 private slots:
  void sideCountBound_data() {
    QTest::addColumn<quint64>("headroom");
    QTest::addColumn<qint64>("held");
    QTest::addColumn<std::int32_t>("expected");
    // A frame holds the 489 x 481 picture (940 836 bytes), 28 bytes a vertex
    // (a point and its projection) and 40 a face (its indices and normal):
    // 1 116 892 bytes for 1000 sides. A quarter of the headroom stays free,
    // so this leaves room for exactly that.
    const quint64 for1000 = 1489192;
    QTest::newRow("no limit at all") << quint64{kNoLimit} << qint64{0} << kMaxIndexableSides;
    QTest::newRow("no limit, arrays held") << quint64{kNoLimit} << qint64{kMaxIndexableSides} << kMaxIndexableSides;
    QTest::newRow("nothing left") << quint64{0} << qint64{0} << 0;
    QTest::newRow("not even the picture") << quint64{940892} << qint64{0} << 0;  // two centre vertices and the picture
    QTest::newRow("room for 1000") << for1000 << qint64{0} << 1000;
    QTest::newRow("smaller arrays held grow") << for1000 << qint64{500} << 1000;
    QTest::newRow("larger arrays held are reused") << for1000 << qint64{1500} << 1500;
  }
  void sideCountBound() {
    QFETCH(quint64, headroom);
    QFETCH(qint64, held);
    QFETCH(std::int32_t, expected);
    QCOMPARE(MaxSideCount(headroom, held), expected);
  }

  void heldSidesFollowTheSmallestArray() {
    PrismState s;
    s.Vertices.reserve(2002);
    s.Projected.reserve(2002);
    s.Faces.reserve(3000);
    s.Normals.reserve(1500);
    QCOMPARE(HeldSides(s), std::int64_t{500});
    QCOMPARE(HeldSides(PrismState{}), std::int64_t{0});
  }
};

QTEST_APPLESS_MAIN(MemoryBudgetTest)
#include "memory_budget_test.moc"
