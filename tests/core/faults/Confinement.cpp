#include "tests/core/faults/Confinement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "tests/core/faults/ChildProcess.h"

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
constexpr const char* ScratchFileSystemOptions = "size=1m,mode=0755";
constexpr const char* FillerName = "filler";
constexpr std::size_t FillerChunk = 4096;

std::string Because(const char* what) { return std::string(SkipMark) + what + ": " + std::strerror(errno); }

bool WriteTo(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// A namespace of its own, so that the mounts vanish with the process and
// never reach the machine's. Without root, a user namespace makes this
// process root inside it.
std::string EnterOwnMountNamespace() {
  if (::geteuid() == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return Because("no mount namespace");
  } else {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Because("no user and mount namespace");
    if (!WriteTo("/proc/self/setgroups", "deny") || !WriteTo("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteTo("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return Because("cannot map the user into the namespace");
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Because("cannot make mounts private");
  return "";
}

}  // namespace

std::string DropRootPrivileges() {
  if (::geteuid() != 0) return "";
  if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
    return Because("cannot become nobody");
  if (::geteuid() == 0) return "still root";
  return "";
}

std::string LowerSoftLimit(int resource, rlim_t limit) {
  rlimit lowered{};
  if (::getrlimit(resource, &lowered) != 0) return Because("no limit to read");
  lowered.rlim_cur = limit;
  if (::setrlimit(resource, &lowered) != 0) return Because("cannot lower the limit");
  return "";
}

int LowestFreeDescriptor() {
  int descriptor = 0;
  while (::fcntl(descriptor, F_GETFD) != -1) ++descriptor;
  return descriptor;
}

// A small file system of its own on `folder`, entered, with `fill`'s files.
std::string MountScratch(const std::string& folder, const std::function<void()>& fill) {
  if (std::string entered = EnterOwnMountNamespace(); !entered.empty()) return entered;
  if (::mount("scratch", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, ScratchFileSystemOptions) != 0)
    return Because("cannot mount a scratch file system");
  // The current folder still names the folder beneath the mount: enter the
  // mount, so that relative names such as "dann.rez" reach it.
  if (::chdir(folder.c_str()) != 0) return Because("cannot enter the scratch file system");
  fill();
  return "";
}

std::string MountReadOnly(const std::string& folder, const std::function<void()>& fill) {
  if (std::string mounted = MountScratch(folder, fill); !mounted.empty()) return mounted;
  if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0)
    return Because("cannot make the scratch file system read-only");
  return "";
}

// Whole chunks first, then single bytes, so that not one byte is left.
std::string MountFull(const std::string& folder, const std::function<void()>& fill) {
  if (std::string mounted = MountScratch(folder, fill); !mounted.empty()) return mounted;
  const int filler = ::open(FillerName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (filler < 0) return Because("cannot create the filler");
  const char chunk[FillerChunk] = {};
  while (::write(filler, chunk, sizeof chunk) == static_cast<ssize_t>(sizeof chunk)) {
  }
  while (::write(filler, chunk, 1) == 1) {
  }
  const int lastError = errno;
  ::close(filler);
  if (lastError != ENOSPC) return std::string(SkipMark) + "the filler stopped short of a full disk";
  return "";
}
