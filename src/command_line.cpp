#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "qt_options.h"

std::optional<int> HandleCommandLine(int& argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const QtArguments split = SeparateQtOptions(arguments);

  // The parser is given the list itself: its process() would need the
  // application object, and that needs a display.
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(TOLMEK_DESCRIPTION));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and exit."));
  parser.addOption(help);
  parser.addOption(version);

  // In the order the arguments come: a Qt option short of its value is the last of them.
  const bool parsed = parser.parse(split.others);
  if (!parsed || !split.missingValue.isEmpty() || !parser.positionalArguments().isEmpty()) {
    const QString why = !parsed ? parser.errorText()
                        : !split.missingValue.isEmpty()
                            ? QStringLiteral("Missing value after '%1'.").arg(split.missingValue)
                            : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    std::fprintf(stderr, "tolmek: %s See tolmek --help.\n", qPrintable(why));
    return 1;
  }
  if (parser.isSet(help)) {
    // The help names the program as it was started, which the parser reads
    // from an application object; a core one needs no display.
    const QCoreApplication core(argc, argv);
    std::fputs(qPrintable(parser.helpText() + QLatin1Char('\n') + QtOptionsHelp()), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("tolmek %s\n", TOLMEK_VERSION);
    return 0;
  }
  // Without a display Qt would abort with a long message; say what to do instead.
  if (!split.displayChosen && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
      std::getenv("QT_QPA_PLATFORM") == nullptr) {
    std::fputs("tolmek: no display found; start it on a desktop, or under Xvfb: xvfb-run -a tolmek\n", stderr);
    return 1;
  }
  return std::nullopt;
}
