// A new, empty folder of this process's own under the system's temporary
// folder, removed with everything in it when the object goes. The program's
// files have fixed names ("dann.txt", "dann.rez"), and tests, benchmarks and
// fuzzers run at the same time as each other and as the user's program: each
// works in a folder of its own. No Qt and no test framework, so that every
// one of them can use it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <system_error>

class ScratchFolder {
 public:
  // Makes the folder, its name `prefix` and six random characters. Throws
  // std::runtime_error when it cannot.
  explicit ScratchFolder(std::string_view prefix = "descstat") {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
  }

  // Leaves the folder first when it was entered, then removes it.
  ~ScratchFolder() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }

  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Makes the folder the current one until the object goes, for code that
  // names the program's files relative to the current folder.
  void Enter() {
    if (previous_.empty()) previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
