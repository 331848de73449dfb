// The main() of a benchmark program that works on one sample: the Google
// Benchmark flags, then the sample's path; the benchmarks run in a scratch
// folder holding a copy of it as "dann.txt", after `prepare`. Benchmark
// takes its flags out of argc and argv, so `prepare` sees the rest.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>

#include "tests/support/ScratchFolder.h"

inline int RunBenchmarksOnSample(int& argc, char** argv, const std::function<void()>& prepare) {
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s [benchmark flags] SAMPLE\n", argv[0]);
    return 2;
  }
  try {
    ScratchFolder folder("descstat-bench");
    std::filesystem::copy_file(argv[1], folder.Path() / "dann.txt");
    folder.Enter();
    prepare();
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  benchmark::Shutdown();
  return 0;
}
