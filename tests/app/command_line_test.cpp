// The program's command line, run as a user runs it: without a display,
// --help and --version answer and anything else is refused in one line.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include "hang_guard.h"

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("offscreen");  // a platform is set, so a window could open
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // the whole standard output, as a pattern
    QTest::addColumn<QString>("err");  // the whole standard error, as a pattern

    const QString help = QStringLiteral("Usage: \\S*tolmek \\[options\\]\n(.*\n)*.*--version.*\n(.*\n)*");
    const QString version = QStringLiteral("tolmek " TOLMEK_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << help << QString();
    QTest::newRow("-h") << QStringList{"-h"} << false << 0 << help << QString();
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << false << 0 << version << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << false << 1 << QString()
                                    << QStringLiteral("tolmek: Unknown option 'bogus'\\. See tolmek --help\\.\n");
    QTest::newRow("unknown option with a platform")
        << QStringList{"--bogus"} << true << 1 << QString()
        << QStringLiteral("tolmek: Unknown option 'bogus'\\. See tolmek --help\\.\n");
    QTest::newRow("unknown option before --help") << QStringList{"-x", "--help"} << false << 1 << QString()
                                                  << QStringLiteral("tolmek: Unknown option 'x'\\. See tolmek --help\\.\n");
    QTest::newRow("an argument") << QStringList{"prism"} << false << 1 << QString()
                                 << QStringLiteral("tolmek: Unexpected argument 'prism'\\. See tolmek --help\\.\n");
    QTest::newRow("no display") << QStringList{} << false << 1 << QString()
                                << QStringLiteral("tolmek: no display found; [^\n]*\n");
  }
  void answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, offscreen);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    if (offscreen) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOLMEK_PATH), arguments);
    QVERIFY(program.waitForFinished(kHungMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(), qPrintable(stdErr));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)

#include "command_line_test.moc"
