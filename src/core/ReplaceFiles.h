// Replacing files the way a careful editor saves them: the new bytes go to
// new files in the same folder, are flushed to the disk, and only then are
// renamed over the old names. A name holds its old file or its new one,
// whatever fails and whenever the program is stopped.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>

namespace Unit2 {

// One file of a set: a plain name in the folder (no "/") and its bytes,
// which must outlive the call that writes them.
struct NewFile {
  std::string Name;
  std::string_view Bytes;
};

// A failed step on a named file or folder: the path as given, the system's
// error number, and a message that names both ("Cannot write PATH: No space
// left on device").
class FileStepError : public std::runtime_error {
 public:
  FileStepError(const std::string& what, std::string path, int errorNumber, const std::string& reason = {});

  std::string Path;
  int ErrorNumber;
};

// Replaces the files `files` in `folder` (empty: the current folder). Every
// name is checked, then every new file is written in full and flushed under
// a hidden temporary name, and only then are they renamed into place, one
// after the other. A symbolic or hard link under a name is replaced as a
// directory entry, so what it points to is never written. An existing file
// keeps its permission bits; a new one gets read and write for everyone,
// less the umask. On failure no temporary file remains and FileStepError
// says which name failed and why; a name whose rename failed, and every
// name after it, keeps its old file. What it would refuse, writing the old
// file in place would have refused too: a folder, a device, FIFO or socket
// under a name, or a read-only file.
void ReplaceFiles(const std::string& folder, std::span<const NewFile> files);

namespace FileSteps {

// The building blocks of ReplaceFiles, for placing whole result sets.

// A descriptor closed on every path; the error of a failed close is the
// caller's to check, through Close.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor();
  int Get() const { return fd_; }
  // The close's error number, 0 when it succeeded.
  int Close();

 private:
  int fd_;
};

// Waits until what was written to `fd` is on the disk; the error number, or 0.
int Sync(int fd);

// The permission bits that a new file under `name` in the folder `dir`
// (a descriptor) takes over, none for a missing name or a link; throws
// FileStepError (naming `path`) for what may not be replaced.
std::optional<mode_t> CheckTarget(int dir, const std::string& name, const std::string& path);

// Writes `bytes` to the new file `name` in `dir` (failing when the name
// exists in any form), flushed and closed, with `permissions` when given,
// else 0666 less the umask. On failure the file is removed and
// FileStepError names `path`.
void WriteNew(int dir, const std::string& name, std::string_view bytes, std::optional<mode_t> permissions,
              const std::string& path);

// Writes `bytes` as WriteNew does, to a new hidden file ".NAME.XXXXXX"
// in `dir`; returns its name.
std::string WriteTemporary(int dir, const std::string& name, std::string_view bytes, std::optional<mode_t> permissions,
                           const std::string& path);

// For bytes that come in pieces, a new empty file in `dir`, open for
// writing, that has no name yet (O_TMPFILE): a run killed before it is
// placed leaves nothing behind. Nothing where the file system makes no
// such files; CreateTemporary then makes a named one.
std::optional<Descriptor> CreateUnnamed(int dir);

// Puts a file written in pieces in place under `name` in `dir`, as
// ReplaceFiles places each of its files: it takes the bits of what stands
// under the name now, is flushed (given its hidden name if it has none)
// and renamed over it. `temporary` is its hidden name, empty while it is
// unnamed. On failure it is removed and FileStepError names `path`.
void PlaceStreamed(int dir, Descriptor file, std::string temporary, const std::string& name, const std::string& path);

// Makes a new, empty hidden file ".NAME.XXXXXX" in `dir`, open for
// writing, for bytes that come in pieces; returns it and its name. The
// caller flushes it, gives it its bits and renames it, or removes it.
std::pair<Descriptor, std::string> CreateTemporary(int dir, const std::string& name, const std::string& path);

// Six letters or digits that another user cannot foretell, as the temporary
// names carry; `attempt` counts the tries at one name from 1.
inline constexpr std::size_t RandomSuffixLength = 6;
std::string RandomSuffix(int attempt);

// "folder/name", or "name" for the current folder.
std::string Join(const std::string& folder, std::string_view name);

// Whether `name` is one that WriteTemporary makes for `target`.
bool IsTemporaryOf(std::string_view name, std::string_view target);

}  // namespace FileSteps

}  // namespace Unit2
