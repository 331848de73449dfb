/*
 * Gives the process a temporary folder of its own as current folder and writes files there by
 * plain name. EnterScratchFolder must come before WriteNewFile, whose relative names would
 * otherwise land in the folder the process was started from.
 */
#include "fuzz/ScratchFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path scratchFolder;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz scratch folder: %s: %s\n", what.c_str(), std::strerror(errno));
  std::abort();
}

void RemoveScratchFolder() {
  std::error_code ignored;
  // Leaves the folder before deleting it; errors are ignored, as nothing can act on them at exit.
  std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
  std::filesystem::remove_all(scratchFolder, ignored);
}

}  // namespace

void EnterScratchFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so from here on `pattern` is the real folder name.
  if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot create " + pattern);
  if (::chdir(pattern.c_str()) != 0) Fail("cannot enter " + pattern);
  scratchFolder = pattern;
  std::atexit(RemoveScratchFolder);
}

void WriteNewFile(const char* name, std::string_view bytes) {
  ::unlink(name);
  const int descriptor = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) Fail(std::string("cannot create ") + name);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (count < 0) Fail(std::string("cannot write ") + name);
    done += static_cast<std::size_t>(count);
  }
  ::close(descriptor);
}
