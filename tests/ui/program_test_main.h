#pragma once
// A test main on the program's own application object, for tests that depend
// on what it sets up (the windows' font, the titles of boxes).

#include <QTest>

#include "application.h"

#define TOLMEK_PROGRAM_TEST_MAIN(TestClass)                                   \
  int main(int argc, char** argv) {                                          \
    tolmek::toolkit::Application app(argc, argv, QStringLiteral("Tolmek")); \
    TestClass test;                                                          \
    return QTest::qExec(&test, argc, argv);                                  \
  }
