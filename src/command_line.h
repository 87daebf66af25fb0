#pragma once
// The program's command line: --help and --version, and nothing else. Read
// before any window or display is touched, so both work without a display.

#include <optional>

// Prints the help, the version or a one-line error when the arguments ask for
// it, and returns the exit status the program should end with; returns
// nothing when the window is to open.
std::optional<int> HandleCommandLine(int& argc, char** argv);
