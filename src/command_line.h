#pragma once
// The program's command line: --help and --version, and Qt's own options,
// which the application object takes. Read before any window or display is
// touched, so the help and the version need no display.

#include <optional>

// Prints the help, the version or a one-line error when the arguments ask for
// it or no display is to be had, and returns the exit status the program
// should end with; returns nothing when the window is to open. argv is left
// as it is, Qt's options in it.
std::optional<int> HandleCommandLine(int& argc, char** argv);
