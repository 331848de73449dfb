// Ways for a child process to meet a real file system fault: fewer rights,
// fewer descriptors, a shorter file size limit, a read-only or a full file
// system.
// Each returns empty on success, else ChildProcess's SkipMark and the reason.
#pragma once

#include <functional>
#include <string>
#include <sys/resource.h>

// Root ignores permission bits: a root process becomes the user "nobody".
std::string DropRootPrivileges();

// Sets the soft limit of `resource`; the hard limit stays.
std::string LowerSoftLimit(int resource, rlim_t limit);

// The lowest descriptor not open: with the descriptor limit set to it, the
// next open fails with EMFILE.
int LowestFreeDescriptor();

// Mounts an empty file system on the existing folder `folder`, in a mount
// namespace of this process's own, makes it the current folder, lets `fill`
// put files into it, and then makes it read-only.
std::string MountReadOnly(const std::string& folder, const std::function<void()>& fill);

// As MountReadOnly, but the file system is then filled up instead: every
// byte that `fill` left free is taken, so that the next write fails with
// ENOSPC, as on a full disk.
std::string MountFull(const std::string& folder, const std::function<void()>& fill);
