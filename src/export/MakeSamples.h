// Individual samples for a class: N students' folders student01, ...,
// each with a "dann.txt" of its own generated from a seed, and "key.csv",
// the class table that --class gives for them.
#pragma once

#include <cstdint>
#include <string>

struct SamplesRequest {
  std::string OutFolder;  // absolute, as the file system takes it; must be new or empty
  int Count = 0;          // students
  std::uint64_t Seed = 0;
};

inline constexpr const char* KeyTableName = "key.csv";

// Returns the exit status: 0 done, 1 when OUT is not new or empty, or a
// file cannot be written (the reason on stderr).
int RunMakeSamples(int& argc, char** argv, const SamplesRequest& request);
