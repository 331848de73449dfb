#include <array>
#include <string>

#include "FormatInt.h"
#include "PosixFile.h"
#include "SampleFileNames.h"
#include "Unit2.h"

namespace Unit2 {

namespace {

constexpr char ValueEnd = ' ';
constexpr const char* LineEnd = "\r\n";

// Selection: pass q picks the smallest element not yet taken, scanning all
// of `raw` in reading order. Only a strictly smaller element displaces the
// candidate, so among equal values the first in reading order goes first.
// Taken elements are flagged beside the grid rather than overwritten with a
// mark value, which no sample value could be guaranteed to stay below.
void SelectAscending(const Grid& raw, Grid& sorted) {
  constexpr int NoCandidate = 0;
  std::array<bool, SampleSize + 1> taken{};  // by position, 1-based
  for (int q = 1; q <= SampleSize; ++q) {
    int candidate = NoCandidate;
    for (int p = 1; p <= SampleSize; ++p) {
      if (taken[p]) continue;
      if (candidate == NoCandidate || At(raw, p) < At(raw, candidate)) candidate = p;
    }
    At(sorted, q) = At(raw, candidate);
    taken[candidate] = true;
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

void SortSample() {
  // The sort is complete before the file is touched: a failed write leaves
  // SortedGrid new.
  SelectAscending(RawGrid, SortedGrid);

  PosixFile file = PosixFile::CreateForWriting(SortedFileName);
  file.WriteAll(SortedFileText(SortedGrid));
  file.Close();
}

}  // namespace Unit2
