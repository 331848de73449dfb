#include "kit/application/ErrorLine.h"

#include <cstdio>
#include <new>

namespace {

// The program file's name, as a user types it.
constexpr const char* ProgramName = "descstat";
constexpr const char* OutOfMemory = "Out of memory";

}  // namespace

void PrintErrorLine(const QString& message) {
  std::fprintf(stderr, "%s: %s\n", ProgramName, message.toLocal8Bit().constData());
}

const char* UserMessage(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? OutOfMemory : error.what();
}
