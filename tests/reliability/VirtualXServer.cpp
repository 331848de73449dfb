/*
 * Starts an Xvfb process for the lifetime of an object and runs programs against a display. The
 * constructor finds the server on the PATH, forks it and waits on a pipe for the display number,
 * which becomes ":N"; the destructor ends and reaps the process. RunOnDisplay uses the same
 * pattern of pipe, fork and wait for a program whose output it collects. Both read through
 * ReadUntil, which puts a deadline on the wait.
 */
#include "tests/reliability/VirtualXServer.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* ServerProgram = "Xvfb";
constexpr const char* ScreenGeometry = "1024x768x24";
constexpr std::size_t ChunkSize = 256;
// Xvfb writes its display number when it is ready; it starts in well under
// a second, so this only stops a server that never comes up.
constexpr int ServerPatienceMilliseconds = 20000;

// Tries the folders from left to right. For "/a:/b" the first round cuts off "/a" and its colon,
// and the second takes "/b"; the std::min calls keep the last folder, which has no colon, within
// bounds.
std::string FindInPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!folders.empty()) {
    const std::size_t end = std::min(folders.find(':'), folders.size());
    const std::string candidate = std::string(folders.substr(0, end)) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    folders.remove_prefix(std::min(end + 1, folders.size()));
  }
  return "";
}

// Reads from `descriptor` until it ends or `deadline` passes; false on the
// deadline.
bool ReadUntil(int descriptor, std::string& text, std::chrono::steady_clock::time_point deadline,
               std::string_view stopAfter = {}) {
  char chunk[ChunkSize];
  for (;;) {
    // With an empty `stopAfter` only the end of the stream or the deadline ends the loop.
    if (!stopAfter.empty() && text.find(stopAfter) != std::string::npos) return true;
    // Worked out anew in each round, so that interrupted calls and small pieces of output do not
    // extend the deadline.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{descriptor, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    // Zero means that the time ran out; an error other than an interruption counts as the end of
    // the stream.
    if (polled <= 0) return polled == 0 ? false : true;
    const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return true;
    text.append(chunk, static_cast<std::size_t>(count));
  }
}

// When /dev/null cannot be opened, the descriptor stays as it was.
void SendToNull(int descriptor) {
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) ::dup2(null, descriptor);
}

}  // namespace

VirtualXServer::VirtualXServer() {
  const std::string program = FindInPath(ServerProgram);
  if (program.empty()) {
    problem_ = "Xvfb is not installed (tools/install-deps build installs it)";
    return;
  }
  installed_ = true;
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) {
    problem_ = std::string("no pipe: ") + std::strerror(errno);
    return;
  }
  server_ = ::fork();
  if (server_ == 0) {
    ::dup2(ready[1], 3);  // dup2 clears close-on-exec on the copy
    SendToNull(STDOUT_FILENO);
    SendToNull(STDERR_FILENO);
    ::execl(program.c_str(), ServerProgram, "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", ScreenGeometry,
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ready[1]);
  if (server_ < 0) {
    ::close(ready[0]);
    problem_ = "cannot fork";
    return;
  }
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ServerPatienceMilliseconds);
  // Also returns early if the server exits: the parent has closed its own write end, so the stream
  // then ends.
  ReadUntil(ready[0], number, deadline, "\n");
  ::close(ready[0]);
  // Without the newline the number may be cut short. On this path server_ stays set, so the
  // destructor still ends the process.
  if (number.empty() || number.back() != '\n') {
    problem_ = "Xvfb did not start";
    return;
  }
  number.pop_back();
  display_ = ":" + number;
}

VirtualXServer::~VirtualXServer() {
  // Covers both no fork and a failed one; kill with -1 would signal every process this one may
  // signal.
  if (server_ <= 0) return;
  ::kill(server_, SIGTERM);
  int status = 0;
  ::waitpid(server_, &status, 0);
}

std::string RunOnDisplay(const std::string& program, const std::string& folder, const std::string& display,
                         int patienceSeconds) {
  int output[2];
  if (::pipe2(output, O_CLOEXEC) != 0) return "(no pipe)";
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    // Done before execl, so a relative `program` is looked up from `folder`.
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(output[1]);
  if (child < 0) {
    ::close(output[0]);
    return "(cannot fork)";
  }
  std::string text;
  const bool ended =
      ReadUntil(output[0], text, std::chrono::steady_clock::now() + std::chrono::seconds(patienceSeconds));
  ::close(output[0]);
  // Must come before waitpid, which would otherwise block for as long as the program runs.
  if (!ended) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!ended) text += "(still running: killed)";
  return text;
}
