// Makes the next close() of one descriptor fail with EIO, the way a file
// system that reports a deferred write error on close does: the descriptor
// is released all the same, and the call returns -1 with EIO. A seccomp filter traps the
// call and a signal handler finishes it, so it is meant for a child process:
// the filter stays until the process ends.
#pragma once

#include <string>

// Empty when installed, else ChildProcess's SkipMark and the reason.
std::string FailCloseOf(int descriptor);

// close() calls on the file since FailCloseOf: the failing one, and any
// retry after it (a close of the released number). One, when the failure is
// reported and not retried.
int CloseAttempts();
