// The headless renderer as a user runs it: its output, its exit codes, its PNG.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

struct Run {
  int exitCode;
  QString out, err;
};

// Runs it with its address space limited to addressSpaceLimit bytes, when given.
Run Render(const QStringList& arguments, rlim_t addressSpaceLimit = RLIM_INFINITY) {
  QProcess process;
  if (addressSpaceLimit != RLIM_INFINITY) {
    process.setChildProcessModifier([addressSpaceLimit] {
      const rlimit limit{addressSpaceLimit, addressSpaceLimit};
      setrlimit(RLIMIT_AS, &limit);
    });
  }
  process.start(QStringLiteral(TOLMEK_RENDER_PATH), arguments);
  if (!process.waitForFinished(60000)) return {-1, {}, {}};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

QStringList LinesStarting(const QString& text, const QString& prefix) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (line.startsWith(prefix)) lines << line;
  return lines;
}

}  // namespace

class TolmekRenderTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultDumpIsTheWorkedExample() {
    const Run run = Render({"--dump"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(LinesStarting(run.out, "projected "),
             QStringList({"projected 0 294 175", "projected 1 244 150", "projected 2 194 175", "projected 3 244 200",
                          "projected 4 294 305", "projected 5 244 280", "projected 6 194 305", "projected 7 244 330",
                          "projected 8 244 175", "projected 9 244 305"}));
    QCOMPARE(LinesStarting(run.out, "scale "), QStringList{"scale 1"});
    QCOMPARE(LinesStarting(run.out, "viewdir "), QStringList{"viewdir 0.8660254037844386 0 0.5"});
    QStringList painted;
    for (int i = 0; i < 10; ++i) painted << QStringLiteral("painted %1").arg(i);
    QCOMPARE(LinesStarting(run.out, "painted "), painted);
    QCOMPARE(LinesStarting(run.out, "normal 8 "), QStringList{"normal 8 7500 7500 0"});
    QCOMPARE(LinesStarting(run.out, "face 11 "), QStringList{"face 11 7 4 0 3"});
    QCOMPARE(LinesStarting(run.out, "vertex 7 "), QStringList{"vertex 7 -50 0 75"});
  }

  void correctionsArePrinted() {
    const Run run = Render({"--radius", "19", "--sides", "3"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(LinesStarting(run.out, "message: "),
             QStringList({"message: Polomer musi byt vetcsi ako 20, polomer je nastaveny na 20",
                          "message: Pocet stran Tolmeka musi byt vetcsi ako 4, pocet stran Tomleka je nastaveny na 4"}));
  }

  // Under a real address-space limit of 1 GB: meshes that cannot fit are
  // refused with the window's message and status 2, one that fits is drawn.
  void addressSpaceLimit_data() {
    QTest::addColumn<QString>("sides");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::newRow("22727272") << "22727272" << 2 << "error: Out of memory\n";
    QTest::newRow("71806545") << "71806545" << 2 << "error: Out of memory\n";
    QTest::newRow("200000") << "200000" << 0 << "";
  }
  void addressSpaceLimit() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory does not fit in an address-space limit");
#endif
    QFETCH(QString, sides);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QTemporaryDir folder;
    const QString png = folder.filePath("prism.png");
    const Run run = Render({"--sides", sides, "--png", png}, 1000000000);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(QImage(png).isNull(), exitCode != 0);
  }

  void conversionErrorStopsWithStatusTwo() {
    const Run run = Render({"--angle-step", "0", "--height", "abc", "--dump"});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QStringLiteral("message: Uhol otacania musi byt vetcsi ako 0, uhol bol nastaveny na 1\n"
                                     "error: 'abc' is not a valid integer value\n"));
  }

  void badOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown flag") << QStringList{"--colour", "red"};
    QTest::newRow("missing value") << QStringList{"--radius"};
    QTest::newRow("pen 0") << QStringList{"--pen", "0"};
    QTest::newRow("pen 7") << QStringList{"--pen", "7"};
    QTest::newRow("short colour") << QStringList{"--fill", "FFF"};
    QTest::newRow("not hex") << QStringList{"--fill", "GG0000"};
    QTest::newRow("azimuth not a number") << QStringList{"--azimuth", "north"};
  }
  void badOptions() {
    QFETCH(QStringList, arguments);
    const Run run = Render(arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
  }

  void pngIsTheDrawingArea() {
    QTemporaryDir dir;
    const QString file = dir.filePath("prism.png");
    const Run run = Render({"--fill", "FF0000", "--pen", "3", "--png", file});
    QCOMPARE(run.exitCode, 0);
    const QImage image(file);
    QCOMPARE(image.size(), QSize(489, 481));
    QCOMPARE(image.pixel(10, 10), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(269, 253), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(244, 260), qRgb(0, 0, 0));
  }

  // Frame k is drawn at elevation E + k x step: the last of three frames at
  // step 30 from 30 is the view from 90 degrees, straight down the axis.
  void framesAdvanceTheElevation() {
    const Run frames = Render({"--frames", "3", "--angle-step", "30", "--dump"});
    const Run direct = Render({"--elevation", "90", "--angle-step", "30", "--dump"});
    QCOMPARE(frames.exitCode, 0);
    QCOMPARE(frames.out, direct.out);
  }
};

QTEST_GUILESS_MAIN(TolmekRenderTest)
#include "tolmek_render_test.moc"
