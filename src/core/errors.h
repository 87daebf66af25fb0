#pragma once
// The errors the program reports to the user, and the text each is shown
// with (the error box adds the closing full stop).

#include <exception>
#include <stdexcept>
#include <string>

namespace tolmek {

// A field's text is not a 32-bit signed integer. Message() is the whole text,
// even when the field holds a NUL character, where what() would end.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& text)
      : std::runtime_error(MessageFor(text)), message_(MessageFor(text)) {}

  const std::string& Message() const { return message_; }

 private:
  static std::string MessageFor(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

  std::string message_;
};

inline constexpr const char* kOutOfMemoryText = "Out of memory";

// A mesh that cannot fit in memory was refused before anything was allocated.
class OutOfMemoryError : public std::runtime_error {
 public:
  OutOfMemoryError() : std::runtime_error(kOutOfMemoryText) {}
};

// The text the user is shown for an error: a conversion error's whole
// message, "Out of memory" for any allocation that failed, else what().
std::string ErrorText(const std::exception& error);

// The same for whatever was thrown, caught as it is: anything that is not
// an std::exception is an "unknown error". Every handler, frame and save
// turns what it caught into text here.
std::string ErrorText(const std::exception_ptr& error);

}  // namespace tolmek
