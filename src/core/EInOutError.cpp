#include "core/EInOutError.h"

#include <cerrno>
#include <utility>

#include "core/FormatInt.h"

namespace Unit2 {

EInOutError EInOutError::FromErrno(int osError) {
  switch (osError) {
    case ENOENT:
      return {FileNotFound, "File not found"};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return {InvalidFilename, "Invalid filename"};
    case EMFILE:
    case ENFILE:
      return {TooManyOpenFiles, "Too many open files"};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return {FileAccessDenied, "File access denied"};
    default:
      // The number is the system's own, even where it coincides with one of
      // ours (EIO is 5): the message says which kind it is.
      return {osError, "I/O error " + FormatInt(osError)};
  }
}

EInOutError EInOutError::BadNumber(BadTokenPlace place) {
  EInOutError error(InvalidNumericInput, "Invalid numeric input");
  error.BadToken = std::move(place);
  return error;
}

}  // namespace Unit2
