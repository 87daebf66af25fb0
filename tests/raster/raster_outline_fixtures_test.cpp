// Outlines against the pixel oracle's own pictures: short edges in every
// octant and at the tie slopes, every pen width, joins, clipped edges and
// stamps, read from the fixture file (which says how they were made).

#include <QFile>
#include <QTest>

#include "raster_test_support.h"

using namespace tolmek;
using namespace tolmek::test;

class RasterOutlineFixturesTest : public QObject {
  Q_OBJECT

 private slots:
  void outlineMatchesOracle_data() {
    QTest::addColumn<Corners>("corners");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QStringList>("expected");
    QFile file(QStringLiteral(TOLMEK_OUTLINE_FIXTURES));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    int cases = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (!lines[i].startsWith(QStringLiteral("case "))) continue;
      const QString name = lines[i].mid(5);
      const int penWidth = lines[i + 1].section(' ', 1).toInt();
      const QStringList numbers = lines[i + 2].split(' ').mid(1);
      Corners corners;
      for (qsizetype k = 0; k + 1 < numbers.size(); k += 2) {
        corners.push_back({numbers[k].toLongLong(), numbers[k + 1].toLongLong()});
      }
      QStringList expected;
      for (i += 3; i < lines.size() && !lines[i].isEmpty(); ++i) expected << lines[i];
      QTest::newRow(qPrintable(name)) << corners << penWidth << expected;
      ++cases;
    }
    QVERIFY(cases > 0);
  }
  void outlineMatchesOracle() {
    QFETCH(Corners, corners);
    QFETCH(int, penWidth);
    QFETCH(QStringList, expected);
    QCOMPARE(PaintedPolygon(corners, penWidth, expected), expected);  // '#' stands for any pen colour
  }
};

QTEST_APPLESS_MAIN(RasterOutlineFixturesTest)
#include "raster_outline_fixtures_test.moc"
