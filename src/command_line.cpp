#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

std::optional<int> HandleCommandLine(int& argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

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

  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    const QString why = parser.positionalArguments().isEmpty()
                            ? parser.errorText()
                            : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    std::fprintf(stderr, "tolmek: %s See tolmek --help.\n", qPrintable(why));
    return 1;
  }
  if (parser.isSet(help)) {
    // The help names the program as it was started, which the parser reads
    // from an application object; a core one needs no display.
    const QCoreApplication core(argc, argv);
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("tolmek %s\n", TOLMEK_VERSION);
    return 0;
  }
  return std::nullopt;
}
