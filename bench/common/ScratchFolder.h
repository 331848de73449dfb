// A benchmark runs in a fresh temporary folder of its own, seeded with the
// example sample: the program's files are relative to the current folder,
// and a benchmark must neither touch the user's files nor share them with a
// test or another benchmark running at the same time.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>

class ScratchFolder {
 public:
  // Makes the folder, copies `sample` into it as "dann.txt" and enters it.
  explicit ScratchFolder(const std::filesystem::path& sample) : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "descstat-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    folder_ = pattern;
    std::filesystem::copy_file(sample, folder_ / "dann.txt");
    std::filesystem::current_path(folder_);
  }

  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }

  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};
