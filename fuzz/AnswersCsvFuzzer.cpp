// The answers file of --class, as any bytes: what must hold is that it is
// read to its end without a fault, and that its rows come in file order,
// each after the header.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "src/export/AnswersCsv.h"

namespace {

constexpr int HeaderRow = 1;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "answers fuzzer: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const AnswersFile file =
      ReadAnswersCsv(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!file.Usable && !file.Rows.empty()) Fail("rows from a file with no folder column");
  int previous = HeaderRow;
  for (const AnswerRow& row : file.Rows) {
    if (row.Row <= previous) Fail("rows out of file order");
    previous = row.Row;
  }
  return 0;
}
