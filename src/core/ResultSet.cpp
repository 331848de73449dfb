#include "core/ResultSet.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace Unit2 {

namespace {

using FileSteps::Descriptor;
using FileSteps::Join;

// The placement's own names (see the header).
constexpr std::string_view StagingPrefix = ".descstat-new.";
constexpr const char* CommitName = ".descstat-commit";
constexpr std::string_view SiblingInfix = ".descstat-";
// In a staging folder: the new set's names, one a line, so that a move
// finished by a later run knows which old names to remove.
constexpr const char* ManifestName = ".set";
constexpr char ManifestSeparator = '\n';

constexpr mode_t FolderMode = 0777;   // less the umask, as mkdir -p makes them
constexpr mode_t StagingMode = 0700;  // nobody else sees a set in the making
constexpr mode_t FolderBits = 07777;
constexpr int NameAttempts = 100;

void Step(const BeforeEachStep& hook) {
  if (hook) hook();
}

bool Contains(std::span<const std::string> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The names in the folder `dir`, without "." and "..".
std::vector<std::string> Entries(int dir) {
  std::vector<std::string> names;
  const int copy = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (copy < 0) return names;
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(::fdopendir(copy), &::closedir);
  if (!stream) {
    ::close(copy);
    return names;
  }
  while (const dirent* entry = ::readdir(stream.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

Descriptor OpenFolder(int at, const std::string& name) {
  return Descriptor(::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// A folder of a placement, removed with the set's files in it. A file of
// another name (one put into the folder by someone else while it was being
// exchanged) is not removed, and keeps the folder. What fails here is left
// for the next run to retry; the set is whole already.
void RemoveOwnFolder(int parent, const std::string& name, ResultSetNames names, const BeforeEachStep& hook) {
  const Descriptor folder = OpenFolder(parent, name);
  if (folder.Get() < 0) return;
  for (const std::string& entry : Entries(folder.Get())) {
    if (!Contains(names.All, entry) && entry != ManifestName) continue;
    Step(hook);
    ::unlinkat(folder.Get(), entry.c_str(), 0);
  }
  Step(hook);
  ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

// mkdir -p, with the system's reason for the folder that could not be made.
void MakeFolders(const std::string& folder, const BeforeEachStep& hook) {
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string path = folder.substr(0, end);
    struct stat status {};
    if (!path.empty() && ::stat(path.c_str(), &status) != 0) {
      if (errno != ENOENT) throw FileStepError("create the folder", path, errno);
      if (::lstat(path.c_str(), &status) == 0) {
        throw FileStepError("create the folder", path, ENOENT, "a symbolic link to nothing");
      }
      Step(hook);
      if (::mkdir(path.c_str(), FolderMode) != 0 && errno != EEXIST) {
        throw FileStepError("create the folder", path, errno);
      }
    } else if (!path.empty() && !S_ISDIR(status.st_mode)) {
      throw FileStepError("create the folder", path, ENOTDIR);
    }
    if (end == std::string::npos) return;
  }
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The folder, open and locked. A placement by exchange puts another folder
// under the name while a second run waits for the lock on the first, so
// the lock counts only when the name still leads to the locked folder.
Descriptor LockFolder(const std::string& folder) {
  for (;;) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) throw FileStepError("open the folder", folder, errno);
    int locked;
    do {
      locked = ::flock(dir.Get(), LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) throw FileStepError("lock the folder", folder, errno);
    struct stat held {};
    struct stat named {};
    if (::fstat(dir.Get(), &held) != 0) throw FileStepError("open the folder", folder, errno);
    if (::stat(folder.c_str(), &named) == 0 && SameFile(held, named)) return dir;
  }
}

// None when the manifest is gone: it goes last, once the move is done.
std::optional<std::vector<std::string>> ReadManifest(int staging) {
  std::vector<std::string> names;
  const Descriptor file(::openat(staging, ManifestName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.Get() < 0) return std::nullopt;
  std::string text;
  char buffer[512];
  for (ssize_t count; (count = ::read(file.Get(), buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(ManifestSeparator, start), text.size());
    if (end > start) names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The decided set moves into place; the old names it does not hold go. Each
// step may already be done by an earlier, stopped run.
void FinishMove(int dir, const std::string& folder, ResultSetNames names, const BeforeEachStep& hook) {
  const Descriptor commit = OpenFolder(dir, CommitName);
  if (commit.Get() < 0) throw FileStepError("open the folder", Join(folder, CommitName), errno);
  const std::optional<std::vector<std::string>> manifest = ReadManifest(commit.Get());
  if (!manifest) {
    Step(hook);
    ::unlinkat(dir, CommitName, AT_REMOVEDIR);
    return;
  }
  const std::vector<std::string>& set = *manifest;
  for (const std::string& name : set) {
    struct stat status {};
    if (::fstatat(commit.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;  // moved already
    Step(hook);
    if (::renameat(commit.Get(), name.c_str(), dir, name.c_str()) != 0) {
      throw FileStepError("write", Join(folder, name), errno);
    }
  }
  for (const std::string& name : names.All) {
    if (Contains(set, name)) continue;
    Step(hook);
    if (::unlinkat(dir, name.c_str(), 0) != 0 && errno != ENOENT) {
      throw FileStepError("remove", Join(folder, name), errno);
    }
  }
  Step(hook);
  ::unlinkat(commit.Get(), ManifestName, 0);
  Step(hook);
  ::unlinkat(dir, CommitName, AT_REMOVEDIR);
}

// The folder's path with no link in it, split at its last "/".
struct ParentAndName {
  std::string Parent;
  std::string Name;
};

std::optional<ParentAndName> Split(const std::string& folder) {
  const std::unique_ptr<char, void (*)(void*)> real(::realpath(folder.c_str(), nullptr), &::free);
  if (!real) return std::nullopt;
  const std::string path = real.get();
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash + 1 == path.size()) return std::nullopt;  // the root
  return ParentAndName{slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string SiblingPrefix(const std::string& name) { return "." + name + std::string(SiblingInfix); }

bool IsSibling(std::string_view entry, const std::string& prefix) {
  return entry.size() == prefix.size() + FileSteps::RandomSuffixLength && entry.starts_with(prefix);
}

void Recover(int dir, const std::string& folder, ResultSetNames names, const BeforeEachStep& hook) {
  const std::vector<std::string> entries = Entries(dir);
  if (Contains(entries, CommitName)) FinishMove(dir, folder, names, hook);
  for (const std::string& entry : entries) {
    if (entry.starts_with(StagingPrefix)) {
      RemoveOwnFolder(dir, entry, names, hook);
      continue;
    }
    for (const std::string& name : names.All) {
      if (!FileSteps::IsTemporaryOf(entry, name)) continue;
      Step(hook);
      ::unlinkat(dir, entry.c_str(), 0);
    }
  }
  const std::optional<ParentAndName> split = Split(folder);
  if (!split) return;
  const Descriptor parent(::open(split->Parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.Get() < 0) return;
  const std::string prefix = SiblingPrefix(split->Name);
  for (const std::string& entry : Entries(parent.Get())) {
    if (IsSibling(entry, prefix)) RemoveOwnFolder(parent.Get(), entry, names, hook);
  }
}

// The permission bits each new file takes over; every name of the set is
// checked here, before anything is replaced, and so is every old name that
// is to go.
std::vector<std::optional<mode_t>> CheckTargets(int dir, const std::string& folder, std::span<const NewFile> files,
                                                ResultSetNames names) {
  std::vector<std::optional<mode_t>> permissions;
  for (const NewFile& file : files) {
    permissions.push_back(FileSteps::CheckTarget(dir, file.Name, Join(folder, file.Name)));
  }
  for (const std::string& name : names.All) {
    struct stat status {};
    if (::fstatat(dir, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode)) {
      throw FileStepError("replace", Join(folder, name), EISDIR);
    }
  }
  return permissions;
}

// Where the folder may change places with a sibling: it holds nothing but
// the set's names, it is the user's own with no extended attributes (an
// access list would not carry over), and its parent, on the same file
// system, may be written.
struct Exchange {
  Descriptor Parent;
  std::string Name;
  struct stat Folder;
};

std::optional<Exchange> ExchangeFor(int dir, const std::string& folder, ResultSetNames names) {
  for (const std::string& entry : Entries(dir)) {
    if (!Contains(names.All, entry)) return std::nullopt;
  }
  struct stat status {};
  if (::fstat(dir, &status) != 0 || status.st_uid != ::geteuid()) return std::nullopt;
  // This process's own folder would be left behind in the old one.
  struct stat current {};
  if (::stat(".", &current) == 0 && SameFile(current, status)) return std::nullopt;
  if (::flistxattr(dir, nullptr, 0) > 0) return std::nullopt;
  std::optional<ParentAndName> split = Split(folder);
  if (!split) return std::nullopt;
  Descriptor parent(::open(split->Parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat parentStatus {};
  struct stat named {};
  if (parent.Get() < 0 || ::fstat(parent.Get(), &parentStatus) != 0 || parentStatus.st_dev != status.st_dev ||
      ::faccessat(parent.Get(), ".", W_OK | X_OK, AT_EACCESS) != 0 ||
      ::fstatat(parent.Get(), split->Name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(named, status)) {
    return std::nullopt;
  }
  return Exchange{std::move(parent), std::move(split->Name), status};
}

std::string MakeOwnFolder(int at, const std::string& prefix, const std::string& shownIn, const BeforeEachStep& hook) {
  for (int attempt = 1;; ++attempt) {
    std::string name = prefix + FileSteps::RandomSuffix(attempt);
    Step(hook);
    if (::mkdirat(at, name.c_str(), StagingMode) == 0) return name;
    if (errno != EEXIST || attempt == NameAttempts) throw FileStepError("write into", shownIn, errno);
  }
}

void WriteSet(int into, const std::string& folder, std::span<const NewFile> files,
              const std::vector<std::optional<mode_t>>& permissions, const BeforeEachStep& hook) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    Step(hook);
    FileSteps::WriteNew(into, files[i].Name, files[i].Bytes, permissions[i], Join(folder, files[i].Name));
  }
}

// False when the exchange cannot be made here; nothing has changed then.
bool PlaceByExchange(Exchange& exchange, const std::string& folder, std::span<const NewFile> files,
                     const std::vector<std::optional<mode_t>>& permissions, ResultSetNames names,
                     const BeforeEachStep& hook) {
  const int parent = exchange.Parent.Get();
  const std::string sibling = MakeOwnFolder(parent, SiblingPrefix(exchange.Name), folder, hook);
  bool exchanged = false;
  try {
    const Descriptor staging = OpenFolder(parent, sibling);
    if (staging.Get() < 0) throw FileStepError("write into", folder, errno);
    WriteSet(staging.Get(), folder, files, permissions, hook);
    struct stat made {};
    const bool sameGroup =
        ::fstat(staging.Get(), &made) == 0 &&
        (made.st_gid == exchange.Folder.st_gid || ::fchown(staging.Get(), -1, exchange.Folder.st_gid) == 0);
    if (sameGroup && ::fchmod(staging.Get(), exchange.Folder.st_mode & FolderBits) == 0 &&
        FileSteps::Sync(staging.Get()) == 0) {
      Step(hook);
      exchanged = ::renameat2(parent, sibling.c_str(), parent, exchange.Name.c_str(), RENAME_EXCHANGE) == 0;
    }
  } catch (...) {
    RemoveOwnFolder(parent, sibling, names, {});
    throw;
  }
  if (exchanged) FileSteps::Sync(parent);  // the rename is atomic without it; this makes it last
  RemoveOwnFolder(parent, sibling, names, exchanged ? hook : BeforeEachStep{});  // the old set, or the unused new one
  return exchanged;
}

void PlaceInside(int dir, const std::string& folder, std::span<const NewFile> files,
                 const std::vector<std::optional<mode_t>>& permissions, ResultSetNames names,
                 const BeforeEachStep& hook) {
  const std::string staging = MakeOwnFolder(dir, std::string(StagingPrefix), folder, hook);
  try {
    const Descriptor into = OpenFolder(dir, staging);
    if (into.Get() < 0) throw FileStepError("write into", folder, errno);
    WriteSet(into.Get(), folder, files, permissions, hook);
    std::string manifest;
    for (const NewFile& file : files) manifest += file.Name + ManifestSeparator;
    Step(hook);
    FileSteps::WriteNew(into.Get(), ManifestName, manifest, std::nullopt, Join(folder, staging));
    if (const int error = FileSteps::Sync(into.Get())) throw FileStepError("write", Join(folder, staging), error);
    Step(hook);
    if (::renameat(dir, staging.c_str(), dir, CommitName) != 0) {
      throw FileStepError("write", Join(folder, CommitName), errno);
    }
  } catch (...) {
    RemoveOwnFolder(dir, staging, names, {});
    throw;
  }
  FileSteps::Sync(dir);  // the commit is atomic without it; this makes it last
  FinishMove(dir, folder, names, hook);
}

}  // namespace

void RecoverResultSet(const std::string& folder, ResultSetNames names, const BeforeEachStep& beforeEachStep) {
  const Descriptor dir = LockFolder(folder);
  Recover(dir.Get(), folder, names, beforeEachStep);
}

void PlaceResultSet(const std::string& folder, std::span<const NewFile> files, ResultSetNames names,
                    const BeforeEachStep& beforeEachStep) {
  MakeFolders(folder, beforeEachStep);
  const Descriptor dir = LockFolder(folder);  // held to the end, also over the old folder after an exchange
  Recover(dir.Get(), folder, names, beforeEachStep);
  const std::vector<std::optional<mode_t>> permissions = CheckTargets(dir.Get(), folder, files, names);
  if (std::optional<Exchange> exchange = ExchangeFor(dir.Get(), folder, names)) {
    if (PlaceByExchange(*exchange, folder, files, permissions, names, beforeEachStep)) return;
  }
  PlaceInside(dir.Get(), folder, files, permissions, names, beforeEachStep);
}

}  // namespace Unit2
