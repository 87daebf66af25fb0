#pragma once
// libjpeg's error handling made survivable. The default error_exit ends the
// process; ours longjmps back to the setjmp of whichever function called into
// libjpeg, so every such function sets its own. Warnings are counted and the
// first one kept: a truncated stream only warns, and we treat it as damaged.

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <string>

#include <jpeglib.h>

namespace tolmek::jpeg {

struct ErrorManager {
  jpeg_error_mgr pub;  // first member: libjpeg's err pointer is cast back to us
  std::jmp_buf jump;
  char error[JMSG_LENGTH_MAX];
  char firstWarning[JMSG_LENGTH_MAX];
};

// Prepares manager and returns the pointer to store in cinfo.err.
jpeg_error_mgr* InitErrorManager(ErrorManager& manager);

// Ends the current libjpeg call with our own message, as a fatal error would.
[[noreturn]] void AbortWith(j_common_ptr cinfo, const char* message);

// The fatal error's text, or else the first warning's.
std::string FailureText(const ErrorManager& manager);

}  // namespace tolmek::jpeg
