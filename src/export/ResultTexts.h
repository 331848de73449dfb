// The results of one exercise as the windows show them, text for text.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

// One row of the tables panel: its label cell ("nj", "p*j", "f*(xi)"; empty
// for the headings' corner) and its six values.
struct ResultRow {
  QString Label;
  QStringList Values;
};

// The numbers behind the texts, for machines: how many numbers "dann.txt"
// held (up to the 102 that are read), the smallest and largest value as
// sorted, and the sum of the counts nj (below 100 when values lie beyond
// the last interval).
struct SampleNumbers {
  int NumbersRead = 0;
  std::int32_t Smallest = 0, Largest = 0;
  int CountSum = 0;
};

struct ResultTexts {
  QString Folder;                  // the folder the sample was read from, absolute
  QString Range;                   // the main window's range box
  ResultRow Headings;              // the six intervals, "[280..320]", ...
  ResultRow Counts;                // nj
  ResultRow RelFreqs;              // p*j
  ResultRow Densities;             // f*(xi)
  QString Mean, Variance, StdDev;  // the moments window's three boxes
  QStringList Warnings;
  SampleNumbers Numbers;

  // What the report adds, each number in the form the windows and
  // "dann.rez" write it.
  std::vector<QStringList> SortedRows;  // the sorted sample, 10 rows of 10, as "dann.rez" holds it
  QString SampleSize;                   // n
  QString Smallest, Largest;            // the first and the last sorted value
  QString IntervalWidth;                // h
  QStringList Intervals;                // with their ends: "[280; 320]", "(320; 360]", ...
  // The tables' checks: Σnj, Σp*j and Σf*(xi)·h, in their rows' formats.
  QString CountTotal, RelFreqTotal, DensityTotal;
  // The working of the moments: exact sums.
  QString SumOfValues, SumOfSquares, SquaredSum, SquaredSumOverN, SquaredDeviations, Divisor;

  // The tables panel as one grid, top to bottom.
  std::array<const ResultRow*, 4> TableRows() const { return {&Headings, &Counts, &RelFreqs, &Densities}; }
};
