#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/EInOutError.h"
#include "core/FormatInt.h"
#include "core/ReplaceFiles.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"

namespace Unit2 {

namespace {

constexpr char ValueEnd = ' ';
constexpr std::string_view LineEnd = "\r\n";

// Ascending order. The grid holds nothing but the values, so equal values
// cannot be told apart: any sort gives the same grid.
void SortAscending(const Grid& raw, Grid& sorted) {
  std::array<std::int32_t, SampleSize> values{};  // reading order
  for (int q = 1; q <= SampleSize; ++q) values[static_cast<std::size_t>(q - 1)] = At(raw, q);
  std::sort(values.begin(), values.end());
  for (int q = 1; q <= SampleSize; ++q) At(sorted, q) = values[static_cast<std::size_t>(q - 1)];
}

// Ten lines, one row each: every value followed by a blank, then CR LF.
constexpr std::size_t MostSortedFileBytes =
    SampleSize * (MaxIntTextLength + sizeof ValueEnd) + GridRows * LineEnd.size();
using SortedFileBuffer = std::array<char, MostSortedFileBytes>;

// The text in `buffer`, written in one pass with no allocation.
std::string_view SortedFileText(const Grid& sorted, SortedFileBuffer& buffer) {
  char* out = buffer.data();
  for (const GridRow& row : sorted) {
    for (const std::int32_t value : row) {
      out += FormatIntInto(value, out);
      *out++ = ValueEnd;
    }
    out = std::copy(LineEnd.begin(), LineEnd.end(), out);
  }
  return {buffer.data(), static_cast<std::size_t>(out - buffer.data())};
}

}  // namespace

void SortSample(SampleState& state, const SampleFolder& folder) {
  // The sort is complete before the file is touched: a failed write leaves
  // SortedGrid new.
  SortAscending(state.RawGrid, state.SortedGrid);

  // Replaced, not written in place: a failed or stopped write keeps the
  // earlier file, and a link under the name is never written through.
  SortedFileBuffer buffer;
  const std::string_view text = SortedFileText(state.SortedGrid, buffer);
  const NewFile file[] = {{SortedFileName, text}};
  try {
    ReplaceFiles(folder.Path(), file);
  } catch (const FileStepError& error) {
    throw EInOutError::FromErrno(error.ErrorNumber);  // the windows' own message for the system's number
  }
}

}  // namespace Unit2
