#include "kit/application/ErrorLine.h"

#include <cstdio>

namespace {

// The program file's name, as a user types it.
constexpr const char* ProgramName = "descstat";

}  // namespace

void PrintErrorLine(const QString& message) {
  std::fprintf(stderr, "%s: %s\n", ProgramName, message.toLocal8Bit().constData());
}
