// Starts each given program again and again, taking turns so that a noisy
// moment of the machine hits them alike, and times each start from just
// before fork to the moment of first paint that the program prints on
// standard output. Peak memory is the child's ru_maxrss from wait4.
//
//   descstat_startup_bench RUNS NAME=PROGRAM...
//
// prints one line per program: NAME, the median start-up in milliseconds
// and the median peak resident memory in KiB.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr long long NanosPerSecond = 1'000'000'000;
constexpr double NanosPerMilli = 1e6;
// The first start of each program pays for the page cache; it is not counted.
constexpr int WarmUpRuns = 1;

struct Program {
  std::string name;
  std::string path;
  std::vector<double> millis;
  std::vector<double> peakKiB;
};

struct Start {
  double millis;
  double peakKiB;
};

long long MonotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * NanosPerSecond + now.tv_nsec;
}

std::string ReadAll(int descriptor) {
  std::string text;
  char buffer[256];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

Start StartOnce(const std::string& path) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));

  const long long started = MonotonicNanos();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    ::execv(path.c_str(), argv);
    _exit(127);
  }
  ::close(pipeEnds[1]);
  const std::string output = ReadAll(pipeEnds[0]);
  ::close(pipeEnds[0]);

  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty())
    throw std::runtime_error(path + " did not reach its first paint");

  const long long painted = std::strtoll(output.c_str(), nullptr, 10);
  return {static_cast<double>(painted - started) / NanosPerMilli, static_cast<double>(usage.ru_maxrss)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || runs < 1) {
      std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM...\n", argv[0]);
      return 2;
    }
    programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}, {}});
  }

  try {
    for (int run = 0; run < WarmUpRuns + runs; ++run) {
      for (Program& program : programs) {
        const Start start = StartOnce(program.path);
        if (run < WarmUpRuns) continue;
        program.millis.push_back(start.millis);
        program.peakKiB.push_back(start.peakKiB);
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }

  for (const Program& program : programs)
    std::printf("%s %.3f %.0f\n", program.name.c_str(), Median(program.millis), Median(program.peakKiB));
  return 0;
}
