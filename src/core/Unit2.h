// The sample and its grouping: module-level state shared by every command.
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

using GridRow = std::array<std::int32_t, GridColumns>;
using Grid = std::array<GridRow, GridRows>;

// The value at position q (1-based, reading order) of a grid.
inline std::int32_t& At(Grid& grid, int q) { return grid[(q - 1) / GridColumns][(q - 1) % GridColumns]; }
inline std::int32_t At(const Grid& grid, int q) { return grid[(q - 1) / GridColumns][(q - 1) % GridColumns]; }

// The sample state. Zero at start; a successful ReadSample followed by a
// successful SortSample replaces all of it.
extern std::int32_t HeadValue1;  // first number of "dann.txt", read and not used
extern std::int32_t HeadValue2;  // second number of "dann.txt", read and not used
extern Grid RawGrid;             // the sample in file order; SortSample reads it
extern Grid SortedGrid;          // the sample in ascending order

inline constexpr int IntervalCount = 6;
inline constexpr int IntervalWidth = 40;

using IntervalColumn = std::array<double, IntervalCount>;

// Entry k (1-based in the texts) is index k - 1 here.
struct IntervalTableT {
  IntervalColumn Counts{};    // nj: values in interval k
  IntervalColumn RelFreqs{};  // p*j: nj / 100
  IntervalColumn Densities{}; // f*(xi): nj / 40
};

// Written only by BuildIntervals; zero at start.
extern IntervalTableT IntervalTable;

// Reads "dann.txt" of `folder` into HeadValue1, HeadValue2 and RawGrid.
// Throws EInOutError when a file step fails or a token is not a number.
void ReadSample(const SampleFolder& folder = SampleFolder());

// Sorts RawGrid into SortedGrid, then writes SortedGrid to "dann.rez" of
// `folder`. The sort is complete before the file is created. Throws EInOutError.
void SortSample(const SampleFolder& folder = SampleFolder());

// Groups SortedGrid into the six intervals of IntervalTable. Cannot fail.
void BuildIntervals();

}  // namespace Unit2
