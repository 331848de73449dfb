#include "tests/core/faults/FailingClose.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include "tests/core/faults/ChildProcess.h"

namespace {

volatile sig_atomic_t attempts = 0;

#if defined(__x86_64__) && defined(SYS_close_range)

// The trapped call's descriptor is in rdi and its result goes to rax. The
// descriptor is released either way; only the first close reports EIO, so
// that a later descriptor of the same number closes as usual. close_range is
// another system call, so the filter lets it through.
void FinishTrappedClose(int, siginfo_t*, void* context) {
  auto& registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
  const auto descriptor = static_cast<unsigned>(registers[REG_RDI]);
  const int savedErrno = errno;
  const long released = ::syscall(SYS_close_range, descriptor, descriptor, 0);
  const long releaseResult = released == 0 ? 0 : -errno;
  errno = savedErrno;
  // A later close that releases a descriptor is of a new file that got the
  // same number (the sanitizers' probing pipes, say), not a retry: only the
  // first close and closes of the already released number count.
  const bool first = attempts == 0;
  if (first || releaseResult == -EBADF) attempts = attempts + 1;  // no ++ on a volatile
  registers[REG_RAX] = first ? -EIO : releaseResult;
}

std::string InstallFilter(int descriptor) {
  struct sigaction action {};
  action.sa_sigaction = FinishTrappedClose;
  action.sa_flags = SA_SIGINFO;
  if (::sigaction(SIGSYS, &action, nullptr) != 0) return std::string(SkipMark) + "no SIGSYS handler";

  const auto fd = static_cast<__u32>(descriptor);
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),  // low half, little-endian
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, fd, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    return std::string(SkipMark) + "no seccomp filter here: " + std::strerror(errno);
  return "";
}

#else

std::string InstallFilter(int) { return std::string(SkipMark) + "the close filter is written for x86-64 Linux"; }

#endif

}  // namespace

std::string FailCloseOf(int descriptor) {
  attempts = 0;
  return InstallFilter(descriptor);
}

int CloseAttempts() { return attempts; }
