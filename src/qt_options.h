#pragma once
// The options every Qt program takes, as Qt 6.4 reads them on Linux: its
// application object takes them out of argv itself, so the program only has
// to tell them and their values apart from its own arguments.

#include <QString>
#include <QStringList>

struct QtArguments {
  // The program's name and every argument that is neither a Qt option nor its value.
  QStringList others;
  // -platform or -display was given: Qt is told where to show the window.
  bool displayChosen = false;
  // The last argument, a Qt option that takes a value, as typed; empty when there is none.
  QString missingValue;
};

// Sorts the arguments, the program's name first. Two dashes end the options
// (what follows is for the program's own parser to refuse).
QtArguments SeparateQtOptions(const QStringList& arguments);

// The help's account of them, a line each, under their headings.
QString QtOptionsHelp();
