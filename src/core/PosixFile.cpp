#include "PosixFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "EInOutError.h"

namespace {

// Read and write for everyone, as the user's umask allows.
constexpr mode_t NewFileMode = 0666;

}  // namespace

PosixFile PosixFile::Open(const char* name, int flags) {
  int descriptor;
  do {
    descriptor = ::open(name, flags | O_CLOEXEC, NewFileMode);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) throw EInOutError::FromErrno(errno);
  return PosixFile(descriptor);
}

PosixFile PosixFile::OpenForReading(const char* name) { return Open(name, O_RDONLY); }

PosixFile PosixFile::CreateForWriting(const char* name) { return Open(name, O_WRONLY | O_CREAT | O_TRUNC); }

PosixFile::PosixFile(PosixFile&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = Closed; }

PosixFile::~PosixFile() {
  if (descriptor_ != Closed) ::close(descriptor_);
}

std::size_t PosixFile::ReadSome(unsigned char* buffer, std::size_t capacity) {
  ssize_t count;
  do {
    count = ::read(descriptor_, buffer, capacity);
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw EInOutError::FromErrno(errno);
  return static_cast<std::size_t>(count);
}

void PosixFile::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      throw EInOutError::FromErrno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

void PosixFile::Close() {
  const int descriptor = descriptor_;
  descriptor_ = Closed;
  // Linux releases the descriptor even when close is interrupted, so EINTR
  // is not retried (that could close a descriptor opened meanwhile) and is
  // not a failure.
  if (::close(descriptor) < 0 && errno != EINTR) throw EInOutError::FromErrno(errno);
}
