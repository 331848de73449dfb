// The command line from bytes: the input split at NUL bytes into arguments
// after the program's name. What must hold for every input: the text form
// of each argument gives back its very bytes, the shown form shows no
// escaped byte, and the parse ends in one action whose paths are absolute.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "src/CommandLine.h"
#include "tests/support/ScratchFolder.h"

namespace {

// More arguments than any use of the program takes.
constexpr std::size_t MaxArguments = 16;
constexpr char16_t FirstEscape = 0xDC80;
constexpr char16_t LastEscape = 0xDCFF;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "command line fuzzer: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Relative folders are looked up here, so nothing outside is named.
  static ScratchFolder folder("descstat-command-line-fuzz");
  folder.Enter();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> pieces{"descstat"};
  std::string piece;
  for (std::size_t i = 0; i < size && pieces.size() < MaxArguments; ++i) {
    if (data[i] == 0) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += static_cast<char>(data[i]);
    }
  }
  if (pieces.size() < MaxArguments) pieces.push_back(piece);
  std::vector<const char*> argv;
  for (const std::string& argument : pieces) argv.push_back(argument.c_str());

  const QStringList text = ArgumentsAsText(static_cast<int>(argv.size()), argv.data());
  if (text.size() != static_cast<qsizetype>(pieces.size())) Fail("an argument was lost");
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (ArgumentBytes(text[i]) != pieces[static_cast<std::size_t>(i)]) Fail("an argument's bytes changed");
    const QString shown = ShownArgument(text[i]);
    for (qsizetype at = 0; at < shown.size(); ++at) {
      const char16_t unit = shown[at].unicode();
      const bool pairHalf = at > 0 && shown[at - 1].isHighSurrogate();
      if (unit >= FirstEscape && unit <= LastEscape && !pairHalf) Fail("an escaped byte is shown");
    }
  }

  const CommandLine line = ParseCommandLine(text);
  if (!line.Folder.empty() && line.Folder.front() != '/') Fail("FOLDER is not absolute");
  if (line.What == CommandLine::Action::Export) {
    if (line.ExportFolder.empty() || line.ExportFolder.front() != '/') Fail("DIR is not absolute");
    if (line.Formats.empty()) Fail("an export with no format");
  }
  if (line.What == CommandLine::Action::UsageError && line.Message.isEmpty()) Fail("a usage error says nothing");
  return 0;
}
