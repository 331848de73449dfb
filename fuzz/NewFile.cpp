/*
 * Unlinks the old name, creates the file anew and writes all the bytes, aborting when the create
 * or a write fails.
 */
#include "fuzz/NewFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz input file: %s: %s\n", what.c_str(), std::strerror(errno));
  std::abort();
}

}  // namespace

void WriteNewFile(const char* name, std::string_view bytes) {
  ::unlink(name);
  const int descriptor = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) Fail(std::string("cannot create ") + name);
  // A write may take fewer bytes than asked, so each round goes on from `done`; empty `bytes`
  // leave an empty file.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (count < 0) Fail(std::string("cannot write ") + name);
    done += static_cast<std::size_t>(count);
  }
  ::close(descriptor);
}
