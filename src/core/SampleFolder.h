// The folder that holds "dann.txt" and "dann.rez". The empty folder is the
// current directory, where the names are used as they are, so a program
// that names no folder opens exactly the files it always did.
#pragma once

#include <string>
#include <utility>

namespace Unit2 {

class SampleFolder {
 public:
  SampleFolder() = default;
  explicit SampleFolder(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  // The path of the file `name` in this folder.
  std::string FilePath(const char* name) const {
    if (path_.empty()) return name;
    return path_.back() == '/' ? path_ + name : path_ + '/' + name;
  }

 private:
  std::string path_;
};

}  // namespace Unit2
