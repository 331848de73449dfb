#include "core/PosixFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/EInOutError.h"

namespace Unit2 {

namespace {

// st_blocks counts units of 512 bytes, whatever the file system's block size.
constexpr std::uint64_t StatBlockBytes = 512;

// What a name that is no regular file gets: the message of a file that may
// not be opened, which a folder under the name gets too.
EInOutError NotARegularFile() { return EInOutError::FromErrno(EACCES); }

// Opening fails with ENXIO when the name is a socket, or a device node whose
// device is missing: names that are no regular file.
EInOutError OpenError(int osError) { return osError == ENXIO ? NotARegularFile() : EInOutError::FromErrno(osError); }

}  // namespace

// A FIFO in place of a file would block open() until its other end appears,
// and the program would hang with no way to cancel. Opened without blocking,
// it opens at once and is then refused, like every file that is not regular;
// for regular files the flag changes nothing.
PosixFile PosixFile::Open(const char* name, int flags) {
  int descriptor;
  do {
    descriptor = ::open(name, flags | O_CLOEXEC | O_NONBLOCK);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) throw OpenError(errno);
  PosixFile file(descriptor);
  file.nonBlocking_ = true;
  return file;
}

// So that reads and writes wait for data as usual.
void PosixFile::ClearNonBlocking() {
  const int status = ::fcntl(descriptor_, F_GETFL);
  if (status < 0 || ::fcntl(descriptor_, F_SETFL, status & ~O_NONBLOCK) < 0) throw EInOutError::FromErrno(errno);
  nonBlocking_ = false;
}

// What opened is checked on the descriptor itself, so the name cannot change
// in between: a link to /dev/zero would otherwise be read for ever, and a
// FIFO whose writer sends nothing would block the read. A regular file
// keeps O_NONBLOCK (ReadSome), which saves two calls on every read.
PosixFile PosixFile::OpenForReading(const char* name) {
  PosixFile file = Open(name, O_RDONLY);
  struct stat status {};
  if (::fstat(file.descriptor_, &status) != 0) throw EInOutError::FromErrno(errno);
  if (!S_ISREG(status.st_mode)) throw NotARegularFile();
  file.sizeWhenOpened_ = static_cast<std::uint64_t>(status.st_size);
  file.mayHaveHoles_ = static_cast<std::uint64_t>(status.st_blocks) * StatBlockBytes < file.sizeWhenOpened_;
  return file;
}

PosixFile::PosixFile(PosixFile&& other) noexcept
    : descriptor_(other.descriptor_),
      nonBlocking_(other.nonBlocking_),
      mayHaveHoles_(other.mayHaveHoles_),
      sizeWhenOpened_(other.sizeWhenOpened_) {
  other.descriptor_ = Closed;
}

PosixFile::~PosixFile() {
  if (descriptor_ != Closed) ::close(descriptor_);
}

// A file system that does heed O_NONBLOCK for a regular file (a network
// or user-space one may) says so with EAGAIN: the flag goes, and the read
// waits as a read should.
std::size_t PosixFile::ReadSome(unsigned char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t count = ::read(descriptor_, buffer, capacity);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno == EINTR) continue;
    if (errno == EAGAIN && nonBlocking_) {  // EWOULDBLOCK is the same number on Linux
      ClearNonBlocking();
      continue;
    }
    throw EInOutError::FromErrno(errno);
  }
}

std::uint64_t PosixFile::DataFrom(std::uint64_t offset) {
  if (!mayHaveHoles_ && offset < sizeWhenOpened_) return offset;
  const auto here = static_cast<off_t>(offset);
  const off_t data = ::lseek(descriptor_, here, SEEK_DATA);
  if (data >= 0) return static_cast<std::uint64_t>(data);
  if (errno == ENXIO) {
    // Nothing but a hole up to the end, or the end itself.
    const off_t end = ::lseek(descriptor_, 0, SEEK_END);
    if (end >= here) return static_cast<std::uint64_t>(end);
  }
  // No word on holes: read on from where the file stands.
  ::lseek(descriptor_, here, SEEK_SET);
  return offset;
}

void PosixFile::Close() {
  const int descriptor = descriptor_;
  descriptor_ = Closed;
  // Linux releases the descriptor even when close is interrupted, so EINTR
  // is not retried (that could close a descriptor opened meanwhile) and is
  // not a failure.
  if (::close(descriptor) < 0 && errno != EINTR) throw EInOutError::FromErrno(errno);
}

}  // namespace Unit2
