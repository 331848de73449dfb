// Starts each given program again and again, taking turns so that a noisy
// moment of the machine hits them alike, and times each start from just
// before fork to the moment of first paint that the program prints on
// standard output, or, for a program that prints nothing there, to its exit
// (the export, the reference scripts). Peak memory is the child's ru_maxrss
// from wait4.
//
//   descstat_startup_bench RUNS NAME=PROGRAM [NAME+=ARGUMENT]...
//
// where each NAME+=ARGUMENT adds an argument to the command line of NAME.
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
  std::vector<std::string> arguments;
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

Start StartOnce(const Program& program) {
  const std::string& path = program.path;
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : program.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));

  const long long started = MonotonicNanos();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    ::execv(path.c_str(), argv.data());
    _exit(127);
  }
  ::close(pipeEnds[1]);
  const std::string output = ReadAll(pipeEnds[0]);
  ::close(pipeEnds[0]);

  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  const long long exited = MonotonicNanos();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(path + " failed");

  const long long ended = output.empty() ? exited : std::strtoll(output.c_str(), nullptr, 10);
  return {static_cast<double>(ended - started) / NanosPerMilli, static_cast<double>(usage.ru_maxrss)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM [NAME+=ARGUMENT]...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0 || runs < 1) {
      std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM [NAME+=ARGUMENT]...\n", argv[0]);
      return 2;
    }
    const bool adds = argument[equals - 1] == '+';
    const std::string name = argument.substr(0, adds ? equals - 1 : equals);
    const std::string value = argument.substr(equals + 1);
    if (!adds) {
      programs.push_back({name, value, {}, {}, {}});
      continue;
    }
    const auto named = std::find_if(programs.begin(), programs.end(), [&](const Program& p) { return p.name == name; });
    if (named == programs.end()) {
      std::fprintf(stderr, "%s: %s+= before %s=\n", argv[0], name.c_str(), name.c_str());
      return 2;
    }
    named->arguments.push_back(value);
  }

  try {
    for (int run = 0; run < WarmUpRuns + runs; ++run) {
      for (Program& program : programs) {
        const Start start = StartOnce(program);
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
