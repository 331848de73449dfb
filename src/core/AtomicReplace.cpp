#include "core/AtomicReplace.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "core/EInOutError.h"
#include "core/PosixFile.h"

namespace Unit2 {

namespace {

// The new file's name: the old one's with a dot in front, so that a file
// left by a program killed while writing is hidden, and six random letters
// or digits after it, so that no two runs meet.
constexpr char TemporaryPrefix = '.';
constexpr std::string_view SuffixAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SuffixLength = 6;
// 62^6 names: a hundred taken in a row means something else is wrong, and
// the last attempt's error says what.
constexpr int NameAttempts = 100;

constexpr mode_t PermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

// Random bytes from the kernel, which needs no descriptor (there may be
// none left); the clock and the process number when it has none to give.
std::array<unsigned char, SuffixLength> RandomBytes() {
  std::array<unsigned char, SuffixLength> bytes{};
  if (::getrandom(bytes.data(), bytes.size(), GRND_NONBLOCK) == static_cast<ssize_t>(bytes.size())) return bytes;
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  std::uint64_t mixed = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(::getpid()) << 32);
  for (unsigned char& byte : bytes) {
    byte = static_cast<unsigned char>(mixed);
    mixed >>= 8;
  }
  return bytes;
}

// "folder/name" becomes "folder/.name.XXXXXX", "name" ".name.XXXXXX".
std::string TemporaryName(std::string_view name) {
  const std::size_t base = name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1;
  std::string temporary(name.substr(0, base));
  temporary += TemporaryPrefix;
  temporary += name.substr(base);
  temporary += '.';
  for (const unsigned char byte : RandomBytes()) temporary += SuffixAlphabet[byte % SuffixAlphabet.size()];
  return temporary;
}

// What the name holds now decides what may be replaced, and the permission
// bits that the new file takes over. Writing the old file in place would
// have been refused for a read-only file, a folder or a missing search
// right, so these are refused here with the same message. A symbolic link
// is replaced whatever it points to, so it needs no check. A device, FIFO
// or socket is no file to replace.
std::optional<mode_t> PermissionsToKeep(const char* name) {
  struct stat old {};
  if (::lstat(name, &old) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw EInOutError::FromErrno(errno);
  }
  if (S_ISLNK(old.st_mode)) return std::nullopt;
  if (S_ISDIR(old.st_mode)) throw EInOutError::FromErrno(EISDIR);
  if (!S_ISREG(old.st_mode)) throw EInOutError::FromErrno(EACCES);
  // The effective user's rights, as open() would check them.
  if (::faccessat(AT_FDCWD, name, W_OK, AT_EACCESS) != 0) throw EInOutError::FromErrno(errno);
  return old.st_mode & PermissionBits;
}

PosixFile CreateTemporary(const char* name, std::string& temporary) {
  for (int attempt = 1;; ++attempt) {
    temporary = TemporaryName(name);
    try {
      return PosixFile::CreateNew(temporary.c_str());
    } catch (const EInOutError& error) {
      if (error.ErrorCode != EEXIST || attempt == NameAttempts) throw;  // EEXIST is the system's own number
    }
  }
}

// Removes the new file on every path but the one that renamed it.
class RemovedUnlessRenamed {
 public:
  explicit RemovedUnlessRenamed(const std::string& name) : name_(name) {}
  ~RemovedUnlessRenamed() {
    if (!renamed_) ::unlink(name_.c_str());  // the failure that brought us here is the one to report
  }
  RemovedUnlessRenamed(const RemovedUnlessRenamed&) = delete;
  RemovedUnlessRenamed& operator=(const RemovedUnlessRenamed&) = delete;
  void Renamed() { renamed_ = true; }

 private:
  const std::string& name_;
  bool renamed_ = false;
};

}  // namespace

// The folder itself is not flushed after the rename: the rename is atomic
// without it, and a failure to flush could no longer leave the old file in
// place, so it would be an error with nothing to undo.
void ReplaceFile(const char* name, std::string_view bytes) {
  const std::optional<mode_t> permissions = PermissionsToKeep(name);
  std::string temporary;
  PosixFile file = CreateTemporary(name, temporary);
  RemovedUnlessRenamed removal(temporary);
  if (permissions) file.SetPermissions(*permissions);
  file.WriteAll(bytes);
  file.Sync();
  file.Close();
  if (::rename(temporary.c_str(), name) != 0) throw EInOutError::FromErrno(errno);
  removal.Renamed();
}

}  // namespace Unit2
