/*
 * Forks, runs the check in the child and carries its text back through a pipe, adding a note when
 * the child ends abnormally. Changes the check makes to memory stay in the child's copy; only the
 * returned text reaches the caller.
 */
#include "tests/core/faults/ChildProcess.h"

#include <cstdio>
#include <exception>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t ChunkSize = 256;

// One write may take only part of the bytes, so the rest is sent again until none is left or a
// write fails.
void WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

}  // namespace

std::string RunInChild(const std::function<std::string()>& check) {
  int report[2];
  if (::pipe(report) != 0) return "cannot create a pipe";
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child < 0) return "cannot fork";

  if (child == 0) {
    ::close(report[0]);
    std::string problems;
    try {
      problems = check();
    } catch (const std::exception& error) {
      problems = std::string("exception in the child: ") + error.what();
    }
    WriteAll(report[1], problems);
    ::_exit(0);  // no atexit handlers, no test framework teardown
  }

  ::close(report[1]);
  std::string problems;
  char chunk[ChunkSize];
  // Reads to the end before waiting, since a child blocked on a full pipe would never exit.
  for (ssize_t count; (count = ::read(report[0], chunk, sizeof chunk)) > 0;)
    problems.append(chunk, static_cast<std::size_t>(count));
  ::close(report[0]);

  int status = 0;
  if (::waitpid(child, &status, 0) != child) return problems + "; lost the child";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return problems + "; child ended with status " + std::to_string(status);
  return problems;
}
