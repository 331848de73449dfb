#include "core/PosixFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/EInOutError.h"

namespace {

// Read and write for everyone, as the user's umask allows.
constexpr mode_t NewFileMode = 0666;

}  // namespace

// A FIFO in place of a file would block open() until its other end appears,
// and the program would hang with no way to cancel. Opened without blocking,
// a reading end with no writer reads as an empty file and a writing end with
// no reader fails (ENXIO); for regular files the flag changes nothing. It is
// cleared at once, so reads and writes wait for data as usual.
PosixFile PosixFile::Open(const char* name, int flags) {
  int descriptor;
  do {
    descriptor = ::open(name, flags | O_CLOEXEC | O_NONBLOCK, NewFileMode);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) throw EInOutError::FromErrno(errno);
  PosixFile file(descriptor);
  const int status = ::fcntl(descriptor, F_GETFL);
  if (status < 0 || ::fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK) < 0) throw EInOutError::FromErrno(errno);
  return file;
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
