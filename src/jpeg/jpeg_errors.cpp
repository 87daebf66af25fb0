/*
 * Sends libjpeg's fatal errors and our own aborts through one longjmp, leaving the text in the
 * manager for FailureText to read afterwards. The function that set manager.jump must still be
 * active when a libjpeg call fails.
 */
#include "jpeg_errors.h"

#include <cstring>

namespace tolmek::jpeg {
namespace {

ErrorManager& ManagerOf(j_common_ptr cinfo) { return *reinterpret_cast<ErrorManager*>(cinfo->err); }

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  ErrorManager& manager = ManagerOf(cinfo);
  (*cinfo->err->format_message)(cinfo, manager.error);
  std::longjmp(manager.jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;  // trace output, not a problem with the data
  ErrorManager& manager = ManagerOf(cinfo);
  // Only the warning that finds the count at 0 is formatted; later ones just raise it.
  if (manager.pub.num_warnings++ == 0) (*cinfo->err->format_message)(cinfo, manager.firstWarning);
}

}  // namespace

jpeg_error_mgr* InitErrorManager(ErrorManager& manager) {
  // This fills in the default handlers, so ours have to be set after it.
  jpeg_error_mgr* err = jpeg_std_error(&manager.pub);
  err->error_exit = ErrorExit;
  err->emit_message = EmitMessage;
  manager.error[0] = '\0';
  manager.firstWarning[0] = '\0';
  return err;
}

void AbortWith(j_common_ptr cinfo, const char* message) {
  ErrorManager& manager = ManagerOf(cinfo);
  std::strncpy(manager.error, message, sizeof manager.error - 1);
  // strncpy writes no terminator when it cuts a long message.
  manager.error[sizeof manager.error - 1] = '\0';
  std::longjmp(manager.jump, 1);
}

std::string FailureText(const ErrorManager& manager) {
  return manager.error[0] != '\0' ? manager.error : manager.firstWarning;
}

}  // namespace tolmek::jpeg
