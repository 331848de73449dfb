#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "core/EInOutError.h"
#include "core/FormatInt.h"
#include "core/ReplaceFiles.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"

namespace Unit2 {

namespace {

constexpr char ValueEnd = ' ';
constexpr const char* LineEnd = "\r\n";

// Selection: pass q finds the smallest value not yet taken, scanning all of
// the sample in reading order, and takes the first element that holds it, so
// among equal values the first in reading order goes first. A taken element
// is overwritten with the largest 32-bit value, which puts nothing out of
// order: a value that large sorts last anyway, and once it is the smallest
// value left, every value left equals it and it does not matter which of
// them a pass takes.
// Each pass is two loops, the minimum and then its first position, rather
// than one that carries both: the minimum alone compiles to vector code, and
// the carried position made the sort the dearest step of every command.
void SelectAscending(const Grid& raw, Grid& sorted) {
  constexpr std::int32_t TakenMark = std::numeric_limits<std::int32_t>::max();
  std::array<std::int32_t, SampleSize> left{};  // by position, reading order
  for (int q = 1; q <= SampleSize; ++q) left[static_cast<std::size_t>(q - 1)] = At(raw, q);
  for (int q = 1; q <= SampleSize; ++q) {
    std::int32_t smallest = TakenMark;
    for (const std::int32_t value : left) smallest = std::min(smallest, value);
    std::size_t position = 0;
    while (left[position] != smallest) ++position;  // found: smallest is one of them
    At(sorted, q) = smallest;
    left[position] = TakenMark;
  }
}

// Ten lines, one row each: every value followed by a blank, then CR LF.
std::string SortedFileText(const Grid& sorted) {
  std::string text;
  for (const GridRow& row : sorted) {
    for (const std::int32_t value : row) {
      text += FormatInt(value);
      text += ValueEnd;
    }
    text += LineEnd;
  }
  return text;
}

}  // namespace

void SortSample(SampleState& state, const SampleFolder& folder) {
  // The sort is complete before the file is touched: a failed write leaves
  // SortedGrid new.
  SelectAscending(state.RawGrid, state.SortedGrid);

  // Replaced, not written in place: a failed or stopped write keeps the
  // earlier file, and a link under the name is never written through.
  const std::string text = SortedFileText(state.SortedGrid);
  const NewFile file[] = {{SortedFileName, text}};
  try {
    ReplaceFiles(folder.Path(), file);
  } catch (const FileStepError& error) {
    throw EInOutError::FromErrno(error.ErrorNumber);  // the windows' own message for the system's number
  }
}

}  // namespace Unit2
