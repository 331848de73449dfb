#include "core/ReplaceFiles.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "core/ProcessSecret.h"

namespace Unit2 {

namespace {

// The new file's name: the old one's with a dot in front, so that a file
// left by a program killed while writing is hidden, and six letters or
// digits after it that another user cannot foretell (SecretHash), so that
// no two runs meet and no one can take the name first.
constexpr char TemporaryPrefix = '.';
constexpr char SuffixSeparator = '.';
constexpr std::string_view SuffixAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SuffixLength = FileSteps::RandomSuffixLength;
constexpr std::uint64_t NanosecondsPerSecond = 1000000000;
// 62^6 names: a hundred taken in a row means something else is wrong, and
// the last attempt's error says what.
constexpr int NameAttempts = 100;

constexpr mode_t PermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
// Read and write for everyone, as the user's umask allows.
constexpr mode_t NewFileMode = 0666;

// Each name from a fresh input: the clock, which has moved on between
// almost any two names of one thread, the attempt at the name, which
// differs where the clock is coarse, and the address of a local of the calling thread, which
// no other running thread shares. Should two processes of one key (a fork)
// meet all the same, O_EXCL finds the name taken and the next attempt
// takes another.
std::uint64_t UnguessableNumber(int attempt) {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const std::uint64_t nanoseconds =
      static_cast<std::uint64_t>(now.tv_sec) * NanosecondsPerSecond + static_cast<std::uint64_t>(now.tv_nsec);
  const int local = 0;
  return SecretHash(nanoseconds, static_cast<std::uint64_t>(attempt), reinterpret_cast<std::uintptr_t>(&local));
}

std::string TemporaryName(std::string_view name, int attempt) {
  std::string temporary;
  temporary.reserve(1 + name.size() + 1 + SuffixLength);  // one allocation
  temporary += TemporaryPrefix;
  temporary += name;
  temporary += SuffixSeparator;
  temporary += FileSteps::RandomSuffix(attempt);
  return temporary;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return 0;
}

}  // namespace

FileStepError::FileStepError(const std::string& what, std::string path, int errorNumber, const std::string& reason)
    : std::runtime_error("Cannot " + what + " " + path + ": " + (reason.empty() ? std::strerror(errorNumber) : reason)),
      Path(std::move(path)),
      ErrorNumber(errorNumber) {}

namespace FileSteps {

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);  // AT_FDCWD is negative: nothing to close
}

// Linux releases the descriptor even when close is interrupted.
int Descriptor::Close() {
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) < 0 && errno != EINTR ? errno : 0;
}

int Sync(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result < 0 && errno == EINTR);
  return result < 0 ? errno : 0;
}

std::string Join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string path = folder;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

bool IsTemporaryOf(std::string_view name, std::string_view target) {
  return name.size() == target.size() + 2 + SuffixLength && name.front() == TemporaryPrefix &&
         name.substr(1, target.size()) == target && name[target.size() + 1] == SuffixSeparator;
}

// What the name holds now decides what may be replaced, and the permission
// bits that the new file takes over. Writing the old file in place would
// have been refused for a read-only file, a folder or a missing search
// right, so these are refused here, with the system's reason. A symbolic
// link is replaced whatever it points to, so it needs no check. A device,
// FIFO or socket is no file to replace.
std::optional<mode_t> CheckTarget(int dir, const std::string& name, const std::string& path) {
  struct stat old {};
  if (::fstatat(dir, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileStepError("replace", path, errno);
  }
  if (S_ISLNK(old.st_mode)) return std::nullopt;
  if (S_ISDIR(old.st_mode)) throw FileStepError("replace", path, EISDIR);
  if (!S_ISREG(old.st_mode)) throw FileStepError("replace", path, EACCES, "not a regular file");
  // The effective user's rights, as open() would check them.
  if (::faccessat(dir, name.c_str(), W_OK, AT_EACCESS) != 0) throw FileStepError("replace", path, errno);
  return old.st_mode & PermissionBits;
}

void WriteNew(int dir, const std::string& name, std::string_view bytes, std::optional<mode_t> permissions,
              const std::string& path) {
  // O_SYNC: every write returns only once its bytes and the file's
  // attributes (the permission bits set before it included) are on the
  // disk, as a write followed by fsync would, and fails as that fsync
  // would; it saves the fsync call. A file with no bytes has no write to
  // wait for and is flushed on its own.
  FileSteps::Descriptor file(
      ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_SYNC, NewFileMode));
  if (file.Get() < 0) throw FileStepError("write", path, errno);
  int error = permissions && ::fchmod(file.Get(), *permissions) != 0 ? errno : 0;
  if (error == 0) error = WriteAll(file.Get(), bytes);
  if (error == 0 && bytes.empty()) error = Sync(file.Get());
  if (error == 0) error = file.Close();
  if (error == 0) return;
  ::unlinkat(dir, name.c_str(), 0);  // the failure that brought us here is the one to report
  throw FileStepError("write", path, error);
}

std::string WriteTemporary(int dir, const std::string& name, std::string_view bytes, std::optional<mode_t> permissions,
                           const std::string& path) {
  for (int attempt = 1;; ++attempt) {
    const std::string temporary = TemporaryName(name, attempt);
    try {
      WriteNew(dir, temporary, bytes, permissions, path);
      return temporary;
    } catch (const FileStepError& error) {
      if (error.ErrorNumber != EEXIST || attempt == NameAttempts) throw;
    }
  }
}

std::optional<Descriptor> CreateUnnamed(int dir) {
  Descriptor file(::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, NewFileMode));
  if (file.Get() < 0) return std::nullopt;  // a named file's creation gives any real failure
  return file;
}

namespace {

// Gives the unnamed file `fd` a hidden name ".NAME.XXXXXX" in `dir`, and
// returns it, so that it can be renamed into place.
std::string NameUnnamed(int dir, int fd, const std::string& name, const std::string& path) {
  // Linking by descriptor needs a privilege; by its /proc link, only the
  // rights that open() checked.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 1;; ++attempt) {
    std::string temporary = TemporaryName(name, attempt);
    if (::linkat(AT_FDCWD, self.c_str(), dir, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return temporary;
    if (errno != EEXIST || attempt == NameAttempts) throw FileStepError("write", path, errno);
  }
}

}  // namespace

void PlaceStreamed(int dir, Descriptor file, std::string temporary, const std::string& name, const std::string& path) {
  try {
    const std::optional<mode_t> permissions = CheckTarget(dir, name, path);
    int error = permissions && ::fchmod(file.Get(), *permissions) != 0 ? errno : 0;
    if (error == 0) error = Sync(file.Get());
    if (error == 0 && temporary.empty()) temporary = NameUnnamed(dir, file.Get(), name, path);
    if (error == 0) error = file.Close();
    if (error == 0 && ::renameat(dir, temporary.c_str(), dir, name.c_str()) != 0) error = errno;
    if (error != 0) throw FileStepError("write", path, error);
  } catch (...) {
    if (!temporary.empty()) ::unlinkat(dir, temporary.c_str(), 0);  // the failure is the one to report
    throw;
  }
}

std::pair<Descriptor, std::string> CreateTemporary(int dir, const std::string& name, const std::string& path) {
  for (int attempt = 1;; ++attempt) {
    std::string temporary = TemporaryName(name, attempt);
    Descriptor file(
        ::openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, NewFileMode));
    if (file.Get() >= 0) return {std::move(file), std::move(temporary)};
    if (errno != EEXIST || attempt == NameAttempts) throw FileStepError("write", path, errno);
  }
}

// 64 bits for 62^6 names: the suffixes are uniform to within 2^-28.
std::string RandomSuffix(int attempt) {
  std::uint64_t number = UnguessableNumber(attempt);
  std::string suffix(SuffixLength, ' ');
  for (char& letter : suffix) {
    letter = SuffixAlphabet[number % SuffixAlphabet.size()];
    number /= SuffixAlphabet.size();
  }
  return suffix;
}

}  // namespace FileSteps

// The folder itself is not flushed after the renames: a rename is atomic
// without it, and a failure to flush could no longer leave the old files in
// place, so it would be an error with nothing to undo.
void ReplaceFiles(const std::string& folder, std::span<const NewFile> files) {
  // The current folder needs no descriptor of its own.
  FileSteps::Descriptor dir(folder.empty() ? AT_FDCWD : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() == -1) throw FileStepError("open the folder", folder, errno);

  std::vector<std::optional<mode_t>> permissions;
  permissions.reserve(files.size());
  for (const NewFile& file : files) {
    permissions.push_back(FileSteps::CheckTarget(dir.Get(), file.Name, FileSteps::Join(folder, file.Name)));
  }
  std::vector<std::string> written;
  written.reserve(files.size());
  const auto removeWritten = [&] {
    for (const std::string& temporary : written) ::unlinkat(dir.Get(), temporary.c_str(), 0);
  };
  try {
    for (std::size_t i = 0; i < files.size(); ++i) {
      written.push_back(FileSteps::WriteTemporary(dir.Get(), files[i].Name, files[i].Bytes, permissions[i],
                                                  FileSteps::Join(folder, files[i].Name)));
    }
  } catch (...) {
    removeWritten();
    throw;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (::renameat(dir.Get(), written[i].c_str(), dir.Get(), files[i].Name.c_str()) != 0) {
      const int error = errno;
      written.erase(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(i));
      removeWritten();
      throw FileStepError("write", FileSteps::Join(folder, files[i].Name), error);
    }
  }
}

}  // namespace Unit2
