#pragma once
// The errors the program reports to the user. Their text is what the error
// box shows (the box adds the closing full stop).

#include <stdexcept>
#include <string>

namespace tolmek {

// A field's text is not a 32-bit signed integer.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& text)
      : std::runtime_error("'" + text + "' is not a valid integer value") {}
};

// A mesh that cannot fit in memory was refused before anything was allocated.
class OutOfMemoryError : public std::runtime_error {
 public:
  OutOfMemoryError() : std::runtime_error("Out of memory") {}
};

}  // namespace tolmek
