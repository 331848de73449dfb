// The sample and its grouping: the state every command shares, and the
// routines that read, sort and group it.
//
// Rows and columns are numbered from 1 in the program's texts; here they are
// indices from 0. Both grids are stored row after row, so reading order
// (row 1 column 1 .. 10, then row 2, ...) is storage order.
#pragma once

#include <array>
#include <cstdint>

#include "core/SampleFolder.h"

namespace Unit2 {

inline constexpr int GridRows = 10;
inline constexpr int GridColumns = 10;
inline constexpr int SampleSize = GridRows * GridColumns;
// Numbers ReadSample asks "dann.txt" for: the two head values and the sample.
inline constexpr int HeadValueCount = 2;
inline constexpr int NumbersRead = HeadValueCount + SampleSize;

using GridRow = std::array<std::int32_t, GridColumns>;
using Grid = std::array<GridRow, GridRows>;

// The value at position q (1-based, reading order) of a grid.
inline std::int32_t& At(Grid& grid, int q) { return grid[(q - 1) / GridColumns][(q - 1) % GridColumns]; }
inline std::int32_t At(const Grid& grid, int q) { return grid[(q - 1) / GridColumns][(q - 1) % GridColumns]; }

inline constexpr int IntervalCount = 6;
inline constexpr int IntervalWidth = 40;

using IntervalColumn = std::array<double, IntervalCount>;

// Entry k (1-based in the texts) is index k - 1 here.
struct TIntervalTable {
  IntervalColumn Counts{};     // nj: values in interval k
  IntervalColumn RelFreqs{};   // p*j: nj / 100
  IntervalColumn Densities{};  // f*(xi): nj / 40
};

// The sample and its grouping, shared by every command of the program. A
// fresh state is all zero; a successful ReadSample followed by a successful
// SortSample replaces the sample part of it, and only BuildIntervals writes
// the table, so the table may belong to an earlier sample than SortedGrid.
struct SampleState {
  std::int32_t HeadValue1 = 0;  // first number of "dann.txt", read and not used
  std::int32_t HeadValue2 = 0;  // second number of "dann.txt", read and not used
  Grid RawGrid{};               // the sample in file order; SortSample reads it
  Grid SortedGrid{};            // the sample in ascending order
  TIntervalTable IntervalTable{};
  // Numbers the last complete ReadSample found in "dann.txt", at most
  // NumbersRead; every number it did not find read as 0.
  int NumbersFound = 0;
};

// Reads "dann.txt" of `folder` into HeadValue1, HeadValue2 and RawGrid.
// Throws EInOutError when a file step fails or a token is not a number.
void ReadSample(SampleState& state, const SampleFolder& folder = SampleFolder());

// Sorts RawGrid into SortedGrid, then writes SortedGrid to "dann.rez" of
// `folder`. The sort is complete before the file is created. Throws EInOutError.
void SortSample(SampleState& state, const SampleFolder& folder = SampleFolder());

// Groups SortedGrid into the six intervals of IntervalTable. Cannot fail.
void BuildIntervals(SampleState& state);

}  // namespace Unit2
