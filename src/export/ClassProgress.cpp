#include "export/ClassProgress.h"

#include <cstdio>
#include <unistd.h>

namespace {

// Back to the line's start, and the line cleared from there.
constexpr const char* ClearLine = "\r\x1b[K";

}  // namespace

ClassProgress::ClassProgress(std::size_t folders) : folders_(folders), shown_(::isatty(STDERR_FILENO) == 1) {}

ClassProgress::~ClassProgress() {
  if (shown_) std::fputs(ClearLine, stderr);
}

void ClassProgress::Show(std::size_t index, const QString& name) {
  if (!shown_) return;
  std::fprintf(stderr, "%s[%zu/%zu] %s", ClearLine, index + 1, folders_, name.toLocal8Bit().constData());
  std::fflush(stderr);
}
