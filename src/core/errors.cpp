/*
 * Picks the text shown for an exception, testing for specific types before falling back to what().
 */
#include "errors.h"

#include <new>

namespace tolmek {

std::string ErrorText(const std::exception& error) {
  if (const auto* conversion = dynamic_cast<const ConversionError*>(&error)) return conversion->Message();
  if (dynamic_cast<const std::bad_alloc*>(&error)) return kOutOfMemoryText;
  return error.what();
}

std::string ErrorText(const std::exception_ptr& error) {
  try {
    // error must not be null: rethrowing an empty pointer is undefined.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ErrorText(e);
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace tolmek
