// The program's command line, run as a user runs it: without a display,
// --help and --version answer, Qt's own options pass with their values, and
// anything else is refused in one line.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include "hang_guard.h"

namespace {

// Starts the program with no display in its environment, or with only the
// offscreen platform when asked for one, and waits for it to end.
bool RunWithoutADisplay(QProcess& program, const QStringList& arguments, bool offscreen = false) {
  // The rest of the environment is passed on, so the program still finds its libraries. The three
  // names go because a display or platform set for the test run would otherwise reach the program,
  // and the "no display" row would then not be testing that case.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  if (offscreen) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(TOLMEK_PATH), arguments);
  // False when the program could not be started or is still running after kHungMs, so both tests
  // check this result before they read an exit status or any output.
  return program.waitForFinished(kHungMs);
}

}  // namespace

// Two table-driven tests: Qt Test calls each _data slot first, then the slot of the same name once
// for each row. Every row starts a process of its own, so no row depends on another or on their
// order.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("offscreen");  // a platform is set, so a window could open
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // the whole standard output, as a pattern
    QTest::addColumn<QString>("err");  // the whole standard error, as a pattern

    // A dot does not match a newline here, so each (.*\n)* skips whole lines. The pattern
    // therefore fixes the order, --version, then -platform, -reverse and the X11 -display, and
    // asks for some description after each Qt option, while leaving the wording free.
    const QString help = QStringLiteral(
        "Usage: \\S*tolmek \\[options\\]\n(.*\n)*.*--version.*\n(.*\n)*"
        "Qt options.*:\n(.*\n)*  -platform <[^>]+> +\\S.*\n(.*\n)*  -reverse +\\S.*\n(.*\n)*"
        "Qt options for X11.*:\n(.*\n)*  -display <[^>]+> +\\S.*\n(.*\n)*");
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
    // The unknown option wins although --help is also given: help is not printed and the exit code
    // is 1.
    QTest::newRow("unknown option before --help") << QStringList{"-x", "--help"} << false << 1 << QString()
                                                  << QStringLiteral("tolmek: Unknown option 'x'\\. See tolmek --help\\.\n");
    QTest::newRow("an argument") << QStringList{"prism"} << false << 1 << QString()
                                 << QStringLiteral("tolmek: Unexpected argument 'prism'\\. See tolmek --help\\.\n");
    QTest::newRow("no display") << QStringList{} << false << 1 << QString()
                                << QStringLiteral("tolmek: no display found; [^\n]*\n");

    // Qt's options, with the values they take, are left to Qt; ours answer as before.
    QTest::newRow("-platform's value, then --version")
        << QStringList{"-platform", "offscreen", "--version"} << false << 0 << version << QString();
    // Here the Qt options come after -v, so the ones behind the answered option have to be
    // accepted too.
    QTest::newRow("two dashes, after -v") << QStringList{"-v", "--platform", "offscreen", "--reverse"} << false << 0
                                          << version << QString();
    // Only -qwindowtitle takes a value. Were it treated as a flag, "Prism" would be refused as an
    // unexpected argument; were -widgetcount thought to take one, it would swallow -v.
    QTest::newRow("flags and values mixed") << QStringList{"-reverse", "-qwindowtitle", "Prism", "-widgetcount", "-v"}
                                            << false << 0 << version << QString();
    // A value joined by = uses up no further argument. If -style=fusion also took the next one,
    // --stylesheet=a.qss would be lost, and that one in turn must leave --version alone.
    QTest::newRow("a value joined by =") << QStringList{"-style=fusion", "--stylesheet=a.qss", "--version"} << false
                                         << 0 << version << QString();
    QTest::newRow("X11's options") << QStringList{"-display", ":7", "-name", "prism", "-nograb", "--version"} << false
                                   << 0 << version << QString();
    // --bogus and -h are values here, of -qwindowtitle and -session. Read as options, the first
    // would give a refusal and the second the help text instead of the version.
    QTest::newRow("a value that looks like an option")
        << QStringList{"-qwindowtitle", "--bogus", "-session", "-h", "--version"} << false << 0 << version << QString();
    QTest::newRow("--help after a Qt option") << QStringList{"-platform", "offscreen", "--help"} << false << 0 << help
                                              << QString();
    QTest::newRow("unknown option after a Qt option")
        << QStringList{"-platform", "offscreen", "--bogus"} << false << 1 << QString()
        << QStringLiteral("tolmek: Unknown option 'bogus'\\. See tolmek --help\\.\n");
    QTest::newRow("an argument after a Qt option's value")
        << QStringList{"-style", "fusion", "prism"} << false << 1 << QString()
        << QStringLiteral("tolmek: Unexpected argument 'prism'\\. See tolmek --help\\.\n");
    // After -- everything is a plain argument, so -platform loses its meaning and is the first one
    // complained of.
    QTest::newRow("Qt options after --") << QStringList{"--", "-platform", "offscreen"} << false << 1 << QString()
                                         << QStringLiteral("tolmek: Unexpected argument '-platform'\\. See tolmek --help\\.\n");
    // Not being taken as one of Qt's options, the word after the single dash is read as a run of
    // one-letter options, so the message lists letters, starting with g. The same happens to
    // -reverse=yes below, starting with r.
    QTest::newRow("an option Qt 6 no longer takes") << QStringList{"-graphicssystem", "raster"} << false << 1
                                                    << QString() << QStringLiteral("tolmek: Unknown options: g, [^\n]*\n");
    QTest::newRow("a flag given a value by =") << QStringList{"-reverse=yes"} << false << 1 << QString()
                                               << QStringLiteral("tolmek: Unknown options: r, [^\n]*\n");
    QTest::newRow("a Qt option missing its value") << QStringList{"-platform"} << false << 1 << QString()
                                                   << QStringLiteral("tolmek: Missing value after '-platform'\\. See tolmek --help\\.\n");
    // The whole line is checked before anything is answered: --version comes first and is valid,
    // yet the missing value after it still means exit code 1 and no version.
    QTest::newRow("missing its value after --version")
        << QStringList{"--version", "--qwindowtitle"} << false << 1 << QString()
        << QStringLiteral("tolmek: Missing value after '--qwindowtitle'\\. See tolmek --help\\.\n");
    QTest::newRow("missing its value, with a platform") << QStringList{"-display"} << true << 1 << QString()
                                                        << QStringLiteral("tolmek: Missing value after '-display'\\. [^\n]*\n");
  }
  void answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, offscreen);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    QVERIFY(RunWithoutADisplay(program, arguments, offscreen));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // Reading empties the process's buffer, so each stream is read once and kept, for the match
    // and for the failure message.
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    // The pattern is anchored at both ends, so one stray line, such as a warning from a library,
    // fails the row.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(), qPrintable(stdErr));
  }

  // What Qt is given is what it reads: a platform named on the command line,
  // with no display in the environment, is the one Qt goes to load (and,
  // there being none of that name, fails to).
  void qtOptionsReachQt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");  // the one Qt looks for
    QTest::newRow("-platform") << QStringList{"-platform", "nowhere"} << "nowhere";
    QTest::newRow("--platform") << QStringList{"--platform", "elsewhere"} << "elsewhere";
    QTest::newRow("after other Qt options")
        << QStringList{"-reverse", "-style=fusion", "-display", ":7", "-platform", "nowhere"} << "nowhere";
    // The first -platform is the window title, the second is the option. Reading the first as the
    // option would make Qt look for a platform called "-platform" and leave "there" over.
    QTest::newRow("a value spelled like an option") << QStringList{"-qwindowtitle", "-platform", "-platform", "there"}
                                                    << "there";
  }
  void qtOptionsReachQt() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QProcess program;
    QVERIFY(RunWithoutADisplay(program, arguments));
    // Qt aborts when it cannot load a platform, which may show as a crash or as a non-zero exit
    // code; either will do.
    QVERIFY(program.exitStatus() == QProcess::CrashExit || program.exitCode() != 0);
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(stdErr.contains(QStringLiteral("Could not find the Qt platform plugin \"%1\"").arg(platform)),
             qPrintable(stdErr));
    // The program's own refusals begin with "tolmek:". None may appear, not even the one about a
    // missing display, since a platform was named.
    QVERIFY2(!stdErr.contains(QLatin1String("tolmek:")), qPrintable(stdErr));
  }
};

// Without a GUI application object the test itself needs no display; only the programs it starts
// deal with platforms.
QTEST_GUILESS_MAIN(CommandLineTest)

#include "command_line_test.moc"
