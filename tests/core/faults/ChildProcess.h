// Runs a check in a forked child, for what must not touch the test process:
// a lowered limit, a dropped privilege, a system call filter, a mount of its
// own. The child reports through a pipe; an empty report is a pass, and a
// report that begins with SkipMark says why the check could not be made.
#pragma once

#include <functional>
#include <string>
#include <string_view>

inline constexpr std::string_view SkipMark = "skip: ";

// The child's report, or a note on how it ended when it did not exit cleanly.
std::string RunInChild(const std::function<std::string()>& check);
